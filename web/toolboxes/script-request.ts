import { api } from '../api';
import type { ScriptBody } from './toolbox-table';

/** Sends one tool to one endpoint; the answer's body is unchecked. */
export type ScriptPost = (machineId: string, body: ScriptBody, signal: AbortSignal) => Promise<unknown>;

/** POST "/agents/<id>/scripts", the id escaped as one path segment. */
export const postScript: ScriptPost = (machineId, body, signal) =>
  api.request(`/agents/${encodeURIComponent(machineId)}/scripts`, {
    method: 'POST',
    body: JSON.stringify(body),
    signal,
  });
