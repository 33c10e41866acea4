import { api } from './client';
import { requiredPathSegment } from './path-segment';
import { isRecord, numberField, textField } from './records';

/** What a script answer tells: its return status (0 when absent) and its summary ("completed" when absent). */
export interface ScriptResult {
  return_status: number;
  summary: string;
}

/** The result read from a script answer; anything that is not a record counts as an empty one. */
export function readScriptAnswer(answer: unknown): ScriptResult {
  const r = isRecord(answer) ? answer : {};
  return { return_status: numberField(r, 'return_status'), summary: textField(r, 'summary') || 'completed' };
}

/**
 * POST "/agents/<id>/scripts" with the tool's body, the id escaped as one path segment; an id
 * that cannot be one fails unsent.
 */
export async function postScript(machineId: string, body: object, signal?: AbortSignal): Promise<ScriptResult> {
  const answer = await api.request(`/agents/${requiredPathSegment(machineId)}/scripts`, {
    method: 'POST',
    body: JSON.stringify(body),
    signal,
  });
  return readScriptAnswer(answer);
}
