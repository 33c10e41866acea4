import type { Agent } from '../api/types';

/**
 * An endpoint record for a test: the fields given, the rest those of an online endpoint
 * "m-1" named "h-" and its machine id, with no tags.
 */
export function agent(fields: Partial<Agent> = {}): Agent {
  const machine_id = fields.machine_id ?? 'm-1';
  return { machine_id, hostname: `h-${machine_id}`, tags: [], version: '', status: 'online', ...fields };
}
