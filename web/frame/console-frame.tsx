import { useEffect, useId, useRef, useState } from 'react';
import { ConsoleDataProvider, createConsoleData, type ConsoleData } from '../api';
import { NoticeArea, ViewBoundary, askBeforeQuitting, clearNotice, readStoredChoice, writeStored } from '../ui';
import { prepareToolRun } from '../toolboxes/run-store';
import { useLiveBadges, withBadges } from './badges';
import { Rail } from './rail';
import { resolveSection, type SectionGroups, type SectionLink } from './sections';
import { ShortcutsDialog } from './shortcuts-dialog';
import { TopBar } from './top-bar';
import { useShortcuts } from './use-shortcuts';

/** Local-storage key of the last section chosen, which the next start opens. */
export const sectionStorageKey = 'rookvale_section';

/** What one section handed to another: the endpoints. */
interface HandOver {
  /** Counts the hand-overs, so that each builds the section afresh. */
  seq: number;
  /** The section it was handed to; '' once another section is chosen. */
  to: string;
  ids: readonly string[];
}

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

  const [ticked, setTicked] = useState<readonly string[]>([]);
  const [hand, setHand] = useState<HandOver>({ seq: 0, to: '', ids: [] });
  const select = (key: string, handOver?: Pick<HandOver, 'ids'>): void => {
    // A hand-over holds for the section it was made to, until another is chosen.
    setHand((h) => (handOver ? { ...handOver, to: key, seq: h.seq + 1 } : h.to === key ? h : { ...h, to: '' }));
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
  const handed = hand.to === selected;
  const link: SectionLink = {
    ticked,
    onTicked: setTicked,
    handed: handed ? hand.ids : [],
    askOssia: (ids) => select('ossia', { ids }),
    runTool: (ids, toolId) => {
      prepareToolRun(ids, toolId);
      select('toolboxes');
    },
  };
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
            {/* The key discards a view with all its state whenever another section is chosen,
                and builds it afresh for what another section hands it. */}
            <ViewBoundary key={handed ? `${selected} ${hand.seq}` : selected} name={label}>
              <Comp link={link} />
            </ViewBoundary>
          </div>
        </div>
        <NoticeArea />
        {help && <ShortcutsDialog onClose={() => setHelp(false)} />}
      </div>
    </ConsoleDataProvider>
  );
}
