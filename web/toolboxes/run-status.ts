import { ApiError, failureKind, readScriptAnswer } from '../api';
import { countLabel } from '../ui';

/** "cancelled": never sent, because the run was cancelled first. */
export type RunState = 'queued' | 'running' | 'ok' | 'failed' | 'cancelled';

/** The run state of one endpoint; code and summary only once it has ended. */
export interface RunStatus {
  state: RunState;
  code?: number;
  summary?: string;
}

export const queued: RunStatus = Object.freeze({ state: 'queued' });
export const running: RunStatus = Object.freeze({ state: 'running' });

export function hasEnded(status: RunStatus): boolean {
  return status.state !== 'queued' && status.state !== 'running';
}

/** The deterministic result an endpoint gets when its script request fails. */
export function stubResult(machineId: string, toolName: string): RunStatus {
  // The code of the last character, whole code point; 0 for an empty id.
  const c = Array.from(machineId).at(-1)?.codePointAt(0) ?? 0;
  if (c % 5 === 0) return { state: 'failed', code: 1602, summary: `${toolName}: reboot required to finish.` };
  if (c % 7 === 0) return { state: 'failed', code: 2, summary: `${toolName}: endpoint disconnected mid-run.` };
  return { state: 'ok', code: 0, summary: `${toolName}: completed (mocked — §4 engine not wired).` };
}

/**
 * The result of a script request that failed: when no server answered, the mocked result;
 * when the server refused, "failed" with its HTTP status as the code and its message as
 * the summary; a request that could not be sent fails with its reason and no code.
 */
export function failedResult(err: unknown, machineId: string, toolName: string): RunStatus {
  if (failureKind(err) === 'unreachable') return stubResult(machineId, toolName);
  if (err instanceof ApiError) return { state: 'failed', code: err.status, summary: err.message };
  return { state: 'failed', summary: err instanceof Error ? err.message : String(err) };
}

/** The run status of a script answer (read again here, so that any post may be plugged in). */
export function answerResult(answer: unknown): RunStatus {
  const { return_status: code, summary } = readScriptAnswer(answer);
  return { state: code === 0 ? 'ok' : 'failed', code, summary };
}

const stateClasses: Readonly<Record<RunState, string>> = {
  ok: 'online',
  failed: 'offline',
  running: 'idle',
  queued: 'role',
  cancelled: 'role',
};

/** The second badge class of a run state; anything unknown gets the neutral one. */
export function runStateClass(state: string): string {
  return Object.hasOwn(stateClasses, state) ? stateClasses[state as RunState] : 'role';
}

/** The run button's text. */
export function runButtonLabel(running: boolean, selected: number): string {
  return running ? 'Running…' : `Run on ${countLabel(selected, 'selected endpoint')}`;
}

/** "Dispatched to 4 endpoints — " as the tally line begins. */
export function dispatchedText(n: number): string {
  return `Dispatched to ${countLabel(n, 'endpoint')} — `;
}
