import { hasEnded, queued, type RunStatus } from './run-status';
import type { Tool } from './toolbox-table';

/** A run of one tool on many endpoints. */
export interface ToolRun {
  /** Which run the statuses belong to; answers of another run are ignored. */
  seq: number;
  /** The tool run; null before the first run. */
  tool: Tool | null;
  running: boolean;
  /** Cancel was pressed: no further request is sent. */
  stopped: boolean;
  /** Machine id → run status, in the order the run was started. */
  statuses: ReadonlyMap<string, RunStatus>;
  /** How many endpoints of the run have not ended yet, and how the others ended. */
  pending: number;
  ok: number;
  failed: number;
  /** Endpoints never sent the tool because the run was cancelled first. */
  cancelled: number;
}

export type ToolRunAction =
  | { type: 'start'; seq: number; ids: readonly string[]; tool: Tool }
  | { type: 'update'; seq: number; updates: ReadonlyMap<string, RunStatus> }
  /** `ids`: the endpoints whose request was never sent. */
  | { type: 'cancel'; seq: number; ids: readonly string[] };

export const noRun: ToolRun = {
  seq: 0,
  tool: null,
  running: false,
  stopped: false,
  statuses: new Map(),
  pending: 0,
  ok: 0,
  failed: 0,
  cancelled: 0,
};

const cancelledStatus: RunStatus = Object.freeze({ state: 'cancelled' });

/** Whether `next` may replace `current`: states only move forward, and an ended one stays. */
function movesForward(current: RunStatus, next: RunStatus): boolean {
  if (hasEnded(current)) return false;
  return next.state !== 'queued' && !(current.state === 'running' && next.state === 'running');
}

/**
 * The run's state machine. Start drops earlier results and queues every id; an update
 * carries a batch of status changes; cancel ends the endpoints never sent, while those in
 * flight go on; the run ends when the last endpoint has ended.
 */
export function toolRunReducer(run: ToolRun, action: ToolRunAction): ToolRun {
  if (action.type === 'start') {
    const ids = [...new Set(action.ids)];
    if (ids.length === 0) return run;
    const statuses = new Map(ids.map((id) => [id, queued]));
    return { ...noRun, seq: action.seq, tool: action.tool, running: true, statuses, pending: ids.length };
  }
  if (action.seq !== run.seq) return run;
  const cancel = action.type === 'cancel';
  const updates = cancel ? new Map(action.ids.map((id) => [id, cancelledStatus])) : action.updates;
  let statuses: Map<string, RunStatus> | null = null;
  let { pending, ok, failed, cancelled } = run;
  for (const [id, next] of updates) {
    const current = run.statuses.get(id);
    if (current === undefined || !movesForward(current, next) || (cancel && current.state !== 'queued')) continue;
    statuses ??= new Map(run.statuses);
    statuses.set(id, next);
    if (next.state === 'ok') ok++;
    if (next.state === 'failed') failed++;
    if (next.state === 'cancelled') cancelled++;
    if (hasEnded(next)) pending--;
  }
  if (statuses === null && !(cancel && !run.stopped)) return run;
  return {
    ...run,
    running: pending > 0,
    stopped: run.stopped || cancel,
    statuses: statuses ?? run.statuses,
    pending,
    ok,
    failed,
    cancelled,
  };
}

/** "48 of 300 · 3 failed": how far a run is, counting only the endpoints it sends to. */
export function progressText(run: ToolRun): string {
  return `${run.ok + run.failed} of ${run.statuses.size - run.cancelled} · ${run.failed} failed`;
}
