import { useCallback, useMemo, useRef, useState, type KeyboardEvent } from 'react';
import { type Agent, useBannerHandOff, useEndpointList } from '../api';
import { OpenedSessionWindow } from '../session-window';
import { useSessionOpener } from '../sessions';
import { CsvActions, ErrorBanner, filterFleet, prepareFleet, toCsv, useAfterRender } from '../ui';
import { AccessToolbar } from './access-toolbar';
import { ColumnChooser } from './column-chooser';
import { csvColumns, toggleSort, type SortKey } from './columns';
import { EndpointDetailPane } from './endpoint-detail-pane';
import { EndpointTable } from './endpoint-table';
import { EndpointTiles } from './endpoint-tiles';
import { findSelected } from './fleet';
import { GroupTree } from './group-tree';
import { filterGroup, groupCounts } from './groups';
import { rememberChoices, startChoices, type ListChoices } from './remembered';
import { SavedViewList } from './saved-view-list';
import { SelectionBar } from './selection-bar';
import { summariseTicked } from './selection';
import { sortFleet } from './sort';
import { useSavedViews } from './use-saved-views';
import { useTicks } from './use-ticks';

export interface AccessViewProps {
  /** The endpoints ticked when the view opens; `onTicked` hears each change (the frame keeps them). */
  ticked?: readonly string[];
  onTicked?: (ids: readonly string[]) => void;
  /** The list's choices when it opens, such as a saved view opened from the palette. */
  choices?: ListChoices;
  /** Hand the ticked endpoints to Toolboxes or Ossia; without them those actions are unavailable. */
  onRunTool?: (ids: readonly string[]) => void;
  onAskOssia?: (ids: readonly string[]) => void;
}

/** The Access section: the endpoint list with its groups, search, layouts, detail pane and Connect. */
export function AccessView(props: AccessViewProps): JSX.Element {
  const seed = useEndpointList();
  const session = useSessionOpener();
  const { banner, refresh: reload } = useBannerHandOff(seed, session);
  const [choices, setChoices] = useState<ListChoices>(() => props.choices ?? startChoices());
  const { query, group, sort, layout, columns } = choices;
  const [selectedId, setSelectedId] = useState('');
  // Only the technician's own choices are remembered (sort, layout, columns), as they make them.
  const choose = useCallback((change: Partial<ListChoices>) => {
    setChoices((c) => ({ ...c, ...change }));
    rememberChoices(change);
  }, []);
  const saved = useSavedViews();

  // Choosing an endpoint (click or Enter) brings the top of its detail pane into view, which
  // the list's own scrolling region keeps near the row, and the focus into the pane.
  const detail = useRef<HTMLDivElement>(null);
  const after = useAfterRender();
  const select = useCallback(
    (id: string) => {
      setSelectedId(id);
      after(() => {
        const pane = detail.current;
        pane?.querySelector('.detail-band')?.scrollIntoView?.({ block: 'nearest' });
        pane?.focus({ preventScroll: true });
        return !!pane;
      });
    },
    [after],
  );

  const fleet = useMemo(() => prepareFleet(seed.list), [seed.list]);
  const counts = useMemo(
    () => groupCounts(fleet.map((e) => ({ status: e.agent.status, sessions: e.facts.sessions }))),
    [fleet],
  );
  const viewCounts = useMemo(
    () => saved.views.map((v) => filterFleet(filterGroup(fleet, v.group), v.query).length),
    [fleet, saved.views],
  );
  const sorted = useMemo(() => sortFleet(fleet, sort.key, sort.direction), [fleet, sort]);
  // Sorting runs when the list or the sort changes; a keystroke only filters the sorted list
  // (the same rows in the same order, since the sort order is total), and the table draws
  // only the rows in view, so typing stays quick with large fleets.
  const grouped = useMemo(() => filterGroup(sorted, group), [sorted, group]);
  const visible = useMemo(() => filterFleet(grouped, query), [grouped, query]);
  const selected = findSelected(visible, fleet, selectedId);
  const emptyText = fleet.length === 0 ? 'No endpoints to show.' : 'No matching endpoints.';

  const { ticks, tickAll, clear } = useTicks(visible, props.ticked, props.onTicked);
  const { ticked } = ticks;
  const summary = useMemo(() => summariseTicked(sorted, visible, ticked), [sorted, visible, ticked]);
  const allTicked = useMemo(
    () => ticked.size > 0 && visible.length > 0 && visible.every((e) => ticked.has(e.agent.machine_id)),
    [visible, ticked],
  );
  // Ctrl+A ticks every endpoint the search and group keep, drawn or not; Escape unticks all.
  const onListKey = (e: KeyboardEvent): void => {
    if ((e.ctrlKey || e.metaKey) && e.key.toLowerCase() === 'a') tickAll(true);
    else if (e.key === 'Escape' && ticked.size > 0) clear();
    else return;
    e.preventDefault();
  };

  const onSort = useCallback((key: SortKey) => choose({ sort: toggleSort(sort, key) }), [choose, sort]);
  const { start } = session;
  // A failed Connect shows beside the Connect that was pressed: the list's or the pane's.
  const [fromPane, setFromPane] = useState(false);
  const connect = useCallback(
    (agent: Agent, inPane = false) => {
      setFromPane(inPane);
      start({ flow: 'access', machineId: agent.machine_id }, agent.machine_id);
    },
    [start],
  );
  const bannerInPane = fromPane && session.banner !== null && selected !== undefined;

  return (
    <div className="access-layout">
      <GroupTree
        group={group}
        counts={seed.source === null && seed.loading ? null : counts}
        onGroup={(g) => choose({ group: g })}
        onQuery={(q) => choose({ query: q })}
      >
        <SavedViewList
          saved={saved}
          counts={viewCounts}
          onOpen={({ name: _name, ...view }) => choose(view)}
          onSave={(name) => saved.save(name, choices)}
        />
      </GroupTree>
      <div className="min-w-0">
        <AccessToolbar
          query={query}
          onQuery={(q) => choose({ query: q })}
          layout={layout}
          onLayout={(l) => choose({ layout: l })}
          seed={{ ...seed, refresh: reload }}
          visibleCount={visible.length}
          entries={fleet}
        >
          {layout === 'list' && <ColumnChooser columns={columns} onColumns={(c) => choose({ columns: c })} />}
          <span className="contents" data-palette="Export CSV">
            <CsvActions
              name="access-endpoints"
              csv={() => toCsv(csvColumns(columns), visible)}
              disabled={!visible.length}
            />
          </span>
        </AccessToolbar>
        <ErrorBanner text={bannerInPane ? '' : banner} />
        <div onKeyDown={onListKey}>
          <SelectionBar
            summary={summary}
            columns={columns}
            onClear={clear}
            onRunTool={props.onRunTool}
            onAskOssia={props.onAskOssia}
          />
          <div className="list-scroll">
            {layout === 'list' ? (
              <EndpointTable
                rows={visible}
                loading={seed.loading}
                empty={emptyText}
                sortKey={sort.key}
                direction={sort.direction}
                onSort={onSort}
                selectedId={selectedId}
                connectingId={session.pendingKey}
                onSelect={select}
                onConnect={connect}
                columns={columns}
                ticks={ticks}
                allTicked={allTicked}
                onTickAll={tickAll}
              />
            ) : (
              <EndpointTiles
                rows={visible}
                loading={seed.loading}
                empty={emptyText}
                layout={layout}
                selectedId={selectedId}
                onSelect={select}
                ticks={ticks}
              />
            )}
          </div>
        </div>
        {selected && (
          <div ref={detail} tabIndex={-1} className="mt-l">
            <ErrorBanner text={bannerInPane ? banner : ''} />
            <EndpointDetailPane agent={selected.agent} onConnect={(agent) => connect(agent, true)} />
          </div>
        )}
      </div>
      <OpenedSessionWindow open={session.open} onClose={session.close} />
    </div>
  );
}
