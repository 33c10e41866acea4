import type { Agent } from '../demo';

const text = (value: unknown): string => (typeof value === 'string' ? value : '');

/**
 * One endpoint record from the server, made safe to show: a field that is not of its
 * type counts as missing (empty text, no tags), tags that are not text are dropped.
 * Anything that is not a record at all gives null.
 */
export function normaliseAgent(raw: unknown): Agent | null {
  if (typeof raw !== 'object' || raw === null || Array.isArray(raw)) return null;
  const r = raw as Record<string, unknown>;
  return {
    machine_id: text(r.machine_id),
    hostname: text(r.hostname),
    tags: Array.isArray(r.tags) ? r.tags.filter((tag): tag is string => typeof tag === 'string') : [],
    version: text(r.version),
    status: text(r.status),
  };
}

/** The endpoint list of a server answer; entries that are not records are left out. */
export function normaliseAgents(raw: unknown): Agent[] {
  if (!Array.isArray(raw)) return [];
  const agents: Agent[] = [];
  for (const item of raw) {
    const agent = normaliseAgent(item);
    if (agent) agents.push(agent);
  }
  return agents;
}
