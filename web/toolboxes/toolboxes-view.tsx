import { useCallback, useMemo, useRef, useState } from 'react';
import { OfflineNote, SeedRefreshButton, useBannerHandOff, useEndpointList, useRequestBanner } from '../api';
import { Modal } from '../theme';
import { DialogHeader, ErrorBanner, QueryField, filterFleet, prepareFleet } from '../ui';
import { EndpointGrid } from './endpoint-grid';
import { offlineText } from './outcome-groups';
import { RunResults } from './run-results';
import { toolboxesStore, useToolboxes, type ToolboxesStore } from './run-store';
import { RunTallyLine } from './run-tally';
import { runButtonLabel } from './run-status';
import { offlineHosts, selectableIds, selectedAmong, toggleAll, toggleOne } from './selection';
import { progressText } from './tool-run';
import { ToolPanel } from './tool-panel';
import { currentTool, currentToolbox, demoToolboxes, type Tool } from './toolbox-table';

/** Runs on more endpoints than this are confirmed first. */
const confirmAbove = 25;

interface RunAsked {
  ids: readonly string[];
  tool: Tool;
  offline: string[];
}

/**
 * The Toolboxes section: one scripted tool run on many endpoints at once. The run and the
 * choices live in `store`, which outlives the view.
 */
export function ToolboxesView({ store = toolboxesStore }: { store?: ToolboxesStore }): JSX.Element {
  const seed = useEndpointList();
  const { run, choices } = useToolboxes(store);
  const { selection, query } = choices;
  const toolbox = currentToolbox(demoToolboxes, choices.toolboxId);
  const tool = currentTool(toolbox, choices.toolId);
  const chooseToolbox = (id: string): void =>
    store.choose({ toolboxId: id, toolId: currentToolbox(demoToolboxes, id).tools[0].id });

  const endpoints = seed.list;
  const listed = useMemo(() => selectableIds(endpoints), [endpoints]);
  const fleet = useMemo(() => prepareFleet(endpoints), [endpoints]);
  const shown = useMemo(
    () => (query === '' ? endpoints : filterFleet(fleet, query).map((e) => e.agent)),
    [endpoints, fleet, query],
  );
  const shownIds = useMemo(() => (shown === endpoints ? listed : selectableIds(shown)), [shown, endpoints, listed]);
  const targets = useMemo(() => selectedAmong(listed, selection), [listed, selection]);

  const select = useCallback((ids: Iterable<string>) => store.choose({ selection: new Set(ids) }), [store]);
  const onToggle = useCallback(
    (id: string, on: boolean) => select(toggleOne(store.choices().selection, id, on)),
    [store, select],
  );
  const onToggleAll = useCallback(
    () => select(toggleAll(listed, shownIds, store.choices().selection)),
    [store, select, listed, shownIds],
  );

  // The one banner rule: a run takes the banner (clearing a failed load's), a Refresh or a
  // newer failed load takes it back.
  const runBanner = useRequestBanner();
  const { banner, refresh } = useBannerHandOff(seed, runBanner);
  // A run on many endpoints, or on offline ones, is asked for once more; the Run button
  // keeps the focus while it runs (aria-disabled rather than disabled, which would drop
  // the focus to the page).
  const [asked, setAsked] = useState<RunAsked | null>(null);
  const runButton = useRef<HTMLButtonElement>(null);
  const runTool = (ids: readonly string[], runWith: Tool, confirmed = false): void => {
    setAsked(null);
    if (ids.length === 0 || run.running) return;
    const offline = offlineHosts(endpoints, ids);
    if (!confirmed && (ids.length > confirmAbove || offline.length > 0)) {
      setAsked({ ids, tool: runWith, offline });
      return;
    }
    runBanner.takeBanner('');
    store.start(ids, runWith);
  };

  const k = targets.length;
  return (
    <>
      <ToolPanel
        toolboxes={demoToolboxes}
        toolbox={toolbox}
        tool={tool}
        onToolbox={chooseToolbox}
        onTool={(id) => store.choose({ toolId: id })}
      />
      <section className="panel" aria-label="Endpoints">
        <div className="toolbar">
          <SeedRefreshButton seed={{ loading: seed.loading, offline: seed.offline, refresh }} />
          <span className="muted">
            {seed.source === null && seed.loading
              ? 'Loading endpoints…'
              : `${k.toLocaleString()} of ${endpoints.length.toLocaleString()} selected`}
          </span>
          <OfflineNote seed={seed} />
          <QueryField
            entries={fleet}
            label="Filter endpoints"
            placeholder="Filter…"
            value={query}
            onChange={(q) => store.choose({ query: q })}
          />
          <span className="spacer" />
          {run.running && (
            <>
              <progress aria-label="Run progress" max={run.statuses.size - run.cancelled} value={run.ok + run.failed} />
              <span className="muted">{progressText(run)}</span>
              <button
                type="button"
                className="btn secondary"
                disabled={run.stopped}
                onClick={() => {
                  store.cancel();
                  // Cancel run goes once the last answer is in; Run keeps the focus.
                  runButton.current?.focus();
                }}
              >
                Cancel run
              </button>
            </>
          )}
          <button
            ref={runButton}
            type="button"
            className="btn"
            disabled={!run.running && k === 0}
            aria-disabled={run.running}
            onClick={() => runTool(targets, tool)}
          >
            {runButtonLabel(run.running, k)}
          </button>
        </div>
        <ErrorBanner text={banner} />
        <EndpointGrid
          rows={shown}
          loading={seed.loading}
          empty={endpoints.length === 0 ? 'No endpoints available.' : 'No endpoints match the filter.'}
          selection={selection}
          statuses={run.statuses}
          shownIds={shownIds}
          onToggleAll={onToggleAll}
          onToggle={onToggle}
        />
        <RunTallyLine run={run} />
        <RunResults
          run={run}
          endpoints={endpoints}
          onSelect={select}
          onRerun={(ids) => run.tool && runTool(ids, run.tool)}
        />
      </section>
      {asked && (
        <Modal onClose={() => setAsked(null)} label="Confirm run">
          <DialogHeader
            title={`Run ${asked.tool.name} on ${asked.ids.length.toLocaleString()} endpoints?`}
            onCancel={() => setAsked(null)}
          >
            <button
              type="button"
              className="btn"
              data-autofocus=""
              onClick={() => runTool(asked.ids, asked.tool, true)}
            >
              Run
            </button>
          </DialogHeader>
          {asked.offline.length > 0 && <p>{offlineText(asked.offline, asked.ids.length)}</p>}
        </Modal>
      )}
    </>
  );
}
