import { api } from '../api';
import { requiredPathSegment } from '../api/path-segment';
import type { ScriptBody } from './toolbox-table';

/** Sends one tool to one endpoint; the answer's body is unchecked. */
export type ScriptPost = (machineId: string, body: ScriptBody, signal: AbortSignal) => Promise<unknown>;

/** POST "/agents/<id>/scripts", the id escaped as one path segment; an id that cannot be one fails unsent. */
export const postScript: ScriptPost = async (machineId, body, signal) =>
  api.request(`/agents/${requiredPathSegment(machineId)}/scripts`, {
    method: 'POST',
    body: JSON.stringify(body),
    signal,
  });
