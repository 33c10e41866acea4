import { useCallback, useMemo, useState } from 'react';
import { OfflineNote, SeedRefreshButton, useBannerHandOff, useEndpointList, useRequestBanner } from '../api';
import { Modal } from '../theme';
import { DialogHeader, ErrorBanner, SearchField, filterFleet, prepareFleet } from '../ui';
import { EndpointGrid } from './endpoint-grid';
import { RunTallyLine } from './run-tally';
import { runButtonLabel } from './run-status';
import { selectableIds, selectedAmong, toggleAll, toggleOne } from './selection';
import { ToolPanel } from './tool-panel';
import { currentTool, currentToolbox, demoToolboxes } from './toolbox-table';
import { useToolRun } from './use-tool-run';

/** Runs on more endpoints than this are confirmed first. */
const confirmAbove = 25;

/** The Toolboxes section: one scripted tool run on many endpoints at once. */
export function ToolboxesView(): JSX.Element {
  const seed = useEndpointList();
  const { run, start } = useToolRun();
  const [toolboxId, setToolboxId] = useState(demoToolboxes[0].id);
  const [toolId, setToolId] = useState(demoToolboxes[0].tools[0].id);
  const [selection, setSelection] = useState<ReadonlySet<string>>(() => new Set());
  const [query, setQuery] = useState('');

  const toolbox = currentToolbox(demoToolboxes, toolboxId);
  const tool = currentTool(toolbox, toolId);
  const chooseToolbox = (id: string): void => {
    setToolboxId(id);
    setToolId(currentToolbox(demoToolboxes, id).tools[0].id);
  };

  const endpoints = seed.list;
  const listed = useMemo(() => selectableIds(endpoints), [endpoints]);
  const fleet = useMemo(() => prepareFleet(endpoints), [endpoints]);
  const shown = useMemo(
    () => (query === '' ? endpoints : filterFleet(fleet, query).map((e) => e.agent)),
    [endpoints, fleet, query],
  );
  const shownIds = useMemo(() => (shown === endpoints ? listed : selectableIds(shown)), [shown, endpoints, listed]);
  const targets = useMemo(() => selectedAmong(listed, selection), [listed, selection]);

  const onToggle = useCallback((id: string, on: boolean) => setSelection((s) => toggleOne(s, id, on)), []);
  const onToggleAll = useCallback(() => setSelection((s) => toggleAll(listed, shownIds, s)), [listed, shownIds]);

  // The one banner rule: a run takes the banner (clearing a failed load's), a Refresh or a
  // newer failed load takes it back.
  const runBanner = useRequestBanner();
  const { banner, refresh } = useBannerHandOff(seed, runBanner);
  // A run on many endpoints is asked for once more; the Run button keeps the focus while
  // it runs (aria-disabled rather than disabled, which would drop the focus to the page).
  const [confirming, setConfirming] = useState(false);
  const runTool = (confirmed: boolean): void => {
    setConfirming(false);
    if (targets.length === 0 || run.running) return;
    if (targets.length > confirmAbove && !confirmed) {
      setConfirming(true);
      return;
    }
    runBanner.takeBanner('');
    start(targets, tool);
  };

  const k = targets.length;
  return (
    <>
      <ToolPanel toolboxes={demoToolboxes} toolbox={toolbox} tool={tool} onToolbox={chooseToolbox} onTool={setToolId} />
      <section className="panel" aria-label="Endpoints">
        <div className="toolbar">
          <SeedRefreshButton seed={{ loading: seed.loading, offline: seed.offline, refresh }} />
          <span className="muted">
            {k} of {endpoints.length} selected
          </span>
          <OfflineNote seed={seed} />
          <SearchField label="Filter endpoints" placeholder="Filter…" value={query} onChange={setQuery} />
          <span className="spacer" />
          <button
            type="button"
            className="btn"
            disabled={!run.running && k === 0}
            aria-disabled={run.running}
            onClick={() => runTool(false)}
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
      </section>
      {confirming && (
        <Modal onClose={() => setConfirming(false)} label="Confirm run">
          <DialogHeader title={`Run ${tool.name} on ${k} endpoints?`} onCancel={() => setConfirming(false)}>
            <button type="button" className="btn" data-autofocus="" onClick={() => runTool(true)}>
              Run
            </button>
          </DialogHeader>
        </Modal>
      )}
    </>
  );
}
