import { useId, useState } from 'react';
import { ViewBoundary } from '../ui';
import { Rail } from './rail';
import { resolveSection, type SectionGroups } from './sections';
import { TopBar } from './top-bar';

/** The console's one page: rail, top bar and the selected section's view under its title. */
export function ConsoleFrame({ groups }: { groups: SectionGroups }): JSX.Element {
  const [selected, setSelected] = useState('access');
  const { label, Comp } = resolveSection(groups, selected);
  const titleId = useId();
  const panelId = useId();
  return (
    <div className="app-shell">
      <Rail groups={groups} selected={selected} onSelect={setSelected} panelId={panelId} />
      <div className="main-col">
        <TopBar />
        <div className="tab-body" id={panelId} role="tabpanel" aria-labelledby={titleId}>
          <h2 className="tab-title" id={titleId}>
            {label}
          </h2>
          {/* The key discards a view with all its state whenever another section is chosen. */}
          <ViewBoundary key={selected} name={label}>
            <Comp />
          </ViewBoundary>
        </div>
      </div>
    </div>
  );
}
