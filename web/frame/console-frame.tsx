import { useEffect, useId, useRef, useState } from 'react';
import { ConsoleDataProvider, createConsoleData, type ConsoleData } from '../api';
import { NoticeArea, ViewBoundary, askBeforeQuitting, clearNotice, readStoredChoice, writeStored } from '../ui';
import { useLiveBadges, withBadges } from './badges';
import { Rail } from './rail';
import { resolveSection, type SectionGroups } from './sections';
import { ShortcutsDialog } from './shortcuts-dialog';
import { TopBar } from './top-bar';
import { useShortcuts } from './use-shortcuts';

/** Local-storage key of the last section chosen, which the next start opens. */
export const sectionStorageKey = 'rookvale_section';

/** The console's one page: rail, top bar and the selected section's view under its title. */
export function ConsoleFrame({
  groups: built,
  data: given,
}: {
  groups: SectionGroups;
  data?: ConsoleData;
}): JSX.Element {
  // The console's data lives here, above the views, so that a section switch keeps it.
  const [data] = useState(() => given ?? createConsoleData());
  const groups = withBadges(built, useLiveBadges(data));
  const keys = [...groups.upper, ...groups.lower].map((s) => s.key);
  const [selected, setSelected] = useState(() => readStoredChoice(sectionStorageKey, keys, 'access'));
  const [help, setHelp] = useState(false);
  const { label, Comp } = resolveSection(groups, selected);
  const titleId = useId();
  const panelId = useId();
  const railRef = useRef<HTMLElement>(null);

  const select = (key: string): void => {
    if (key === selected) return;
    setSelected(key);
    writeStored(sectionStorageKey, key);
    // An Undo offered by the view that goes would act on nothing.
    clearNotice();
  };
  useEffect(() => {
    window.addEventListener('beforeunload', askBeforeQuitting);
    return () => window.removeEventListener('beforeunload', askBeforeQuitting);
  }, []);
  useShortcuts({
    keys,
    onSection: (key) => {
      select(key);
      // The view that had the focus goes: the section's rail item takes it.
      railRef.current?.querySelector<HTMLElement>(`[data-section="${key}"]`)?.focus();
    },
    onHelp: () => setHelp(true),
    panel: () => document.getElementById(panelId),
  });

  return (
    <ConsoleDataProvider data={data}>
      <div className="app-shell">
        <Rail groups={groups} selected={selected} onSelect={select} panelId={panelId} railRef={railRef} />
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
        <NoticeArea />
        {help && <ShortcutsDialog onClose={() => setHelp(false)} />}
      </div>
    </ConsoleDataProvider>
  );
}
