import { useEffect, useId, useRef, useState } from 'react';
import { ConsoleDataProvider, createConsoleData, type ConsoleData } from '../api';
import { useSessionOpener } from '../sessions';
import { OpenedSessionWindow } from '../session-window';
import {
  NoticeArea,
  ViewBoundary,
  askBeforeQuitting,
  clearNotice,
  countLabel,
  readStored,
  readStoredChoice,
  showNotice,
  telemetryOf,
  writeStored,
} from '../ui';
import { parseSavedViews, viewsStorageKey } from '../access/saved-views';
import { prepareToolRun } from '../toolboxes/run-store';
import { demoToolboxes } from '../toolboxes/toolbox-table';
import { toggleTheme } from '../theme/theme';
import type { Agent } from '../api';
import { useLiveBadges, withBadges } from './badges';
import { CommandPalette } from './command-palette';
import type { Command } from './palette-rank';
import { Rail } from './rail';
import { resolveSection, type SectionGroups, type SectionLink } from './sections';
import { ShortcutsDialog } from './shortcuts-dialog';
import { TopBar } from './top-bar';
import { useShortcuts } from './use-shortcuts';

/** Local-storage key of the last section chosen, which the next start opens. */
export const sectionStorageKey = 'rookvale_section';

/** What one section handed to another: the endpoints, or Access's list choices. */
interface HandOver {
  /** Counts the hand-overs, so that each builds the section afresh. */
  seq: number;
  /** The section it was handed to; '' once another section is chosen. */
  to: string;
  ids: readonly string[];
  choices?: SectionLink['choices'];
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
  const [palette, setPalette] = useState(false);
  // Connect from the palette opens its window over whatever section is shown.
  const session = useSessionOpener();
  const { label, Comp } = resolveSection(groups, selected);
  const titleId = useId();
  const panelId = useId();
  const railRef = useRef<HTMLElement>(null);

  const [ticked, setTicked] = useState<readonly string[]>([]);
  const [hand, setHand] = useState<HandOver>({ seq: 0, to: '', ids: [] });
  const select = (key: string, handOver?: Pick<HandOver, 'ids' | 'choices'>): void => {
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
    choices: handed ? hand.choices : undefined,
    askOssia: (ids) => select('ossia', { ids }),
    runTool: (ids, toolId) => {
      prepareToolRun(ids, toolId);
      select('toolboxes');
    },
  };
  // The palette's commands: the section's own actions (its controls marked data-palette,
  // while enabled), every section, the saved views, a tool on the ticked endpoints, the
  // theme, the shortcuts, and Connect to each endpoint (those of the built-in set say so).
  const commands = (endpoints: readonly Agent[], offline: boolean): Command[] => {
    const panel = document.getElementById(panelId);
    const n = ticked.length;
    return [
      ...[...(panel?.querySelectorAll<HTMLElement>('[data-palette]') ?? [])].flatMap((el) => {
        const button = el.closest('button') ?? el.querySelector('button');
        return button && !button.disabled ? [{ label: el.dataset.palette ?? '', run: () => button.click() }] : [];
      }),
      ...[...groups.upper, ...groups.lower].map((s) => ({ label: `Go to ${s.label}`, run: () => select(s.key) })),
      ...parseSavedViews(readStored(viewsStorageKey)).map(({ name, ...choices }) => ({
        label: `Open view ${name}`,
        run: () => select('access', { ids: [], choices }),
      })),
      ...(n
        ? demoToolboxes.flatMap((box) =>
            box.tools.map((t) => ({
              label: `Run ${t.name} on the selection`,
              hint: countLabel(n, 'endpoint'),
              run: () => link.runTool(ticked, t.id),
            })),
          )
        : []),
      { label: 'Toggle theme', run: () => void toggleTheme() },
      { label: 'Keyboard shortcuts', run: () => setHelp(true) },
      ...endpoints.map((a) => ({
        label: `Connect to ${a.hostname || a.machine_id}`,
        hint: [a.machine_id, telemetryOf(a.machine_id).ip, offline && 'demo'].filter(Boolean).join(' · '),
        run: () =>
          session.start({ flow: 'access', machineId: a.machine_id }, a.machine_id, (opened) => {
            if (opened.outcome === 'refused') showNotice(opened.error);
          }),
      })),
    ];
  };
  useShortcuts({
    keys,
    onSection: (key) => {
      select(key);
      // The view that had the focus goes: the section's rail item takes it.
      railRef.current?.querySelector<HTMLElement>(`[data-section="${key}"]`)?.focus();
    },
    onHelp: () => setHelp(true),
    onPalette: () => setPalette(true),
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
        {palette && <CommandPalette commands={commands} onClose={() => setPalette(false)} />}
        <OpenedSessionWindow open={session.open} onClose={session.close} />
      </div>
    </ConsoleDataProvider>
  );
}
