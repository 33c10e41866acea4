import type { Agent } from '../demo';

/**
 * A key per endpoint, unique within the list: the machine id, or for an empty or repeated
 * id the id with its place in the list.
 */
export function rowKeys(agents: readonly Agent[]): Map<Agent, string> {
  const seen = new Set<string>();
  const keys = new Map<Agent, string>();
  agents.forEach((agent, i) => {
    const id = agent.machine_id;
    const key = id !== '' && !seen.has(id) ? id : `${id}\u0000${i}`;
    seen.add(key);
    keys.set(agent, key);
  });
  return keys;
}
