import { hasEnded, queued, type RunStatus } from './run-status';

/** A run of one tool on many endpoints. */
export interface ToolRun {
  /** Which run the statuses belong to; answers of another run are ignored. */
  seq: number;
  running: boolean;
  /** Machine id → run status, in the order the run was started. */
  statuses: ReadonlyMap<string, RunStatus>;
  /** How many endpoints of the run have not ended yet, and how the others ended. */
  pending: number;
  ok: number;
  failed: number;
}

export type ToolRunAction =
  | { type: 'start'; seq: number; ids: readonly string[] }
  | { type: 'update'; seq: number; updates: ReadonlyMap<string, RunStatus> };

export const noRun: ToolRun = { seq: 0, running: false, statuses: new Map(), pending: 0, ok: 0, failed: 0 };

/** Whether `next` may replace `current`: states only move forward, and an ended one stays. */
function movesForward(current: RunStatus, next: RunStatus): boolean {
  if (hasEnded(current)) return false;
  return next.state !== 'queued' && !(current.state === 'running' && next.state === 'running');
}

/**
 * The run's state machine. Start drops earlier results and queues every id; an update
 * carries a batch of status changes; the run ends when the last endpoint has ended.
 */
export function toolRunReducer(run: ToolRun, action: ToolRunAction): ToolRun {
  if (action.type === 'start') {
    const ids = [...new Set(action.ids)];
    if (ids.length === 0) return run;
    return {
      seq: action.seq,
      running: true,
      statuses: new Map(ids.map((id) => [id, queued])),
      pending: ids.length,
      ok: 0,
      failed: 0,
    };
  }
  if (action.seq !== run.seq) return run;
  let statuses: Map<string, RunStatus> | null = null;
  let { pending, ok, failed } = run;
  for (const [id, next] of action.updates) {
    const current = run.statuses.get(id);
    if (current === undefined || !movesForward(current, next)) continue;
    statuses ??= new Map(run.statuses);
    statuses.set(id, next);
    if (next.state === 'ok') ok++;
    if (next.state === 'failed') failed++;
    if (hasEnded(next)) pending--;
  }
  if (statuses === null) return run;
  return { seq: run.seq, running: pending > 0, statuses, pending, ok, failed };
}
