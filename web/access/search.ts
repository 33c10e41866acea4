import type { Agent } from '../demo';

/**
 * What a search looks through: hostname, machine id, the tags and the telemetry IP,
 * joined by single blanks, so that one query may run across neighbouring fields.
 */
export function endpointSearchText(agent: Agent, ip: string): string {
  return [agent.hostname, agent.machine_id, agent.tags.join(' '), ip].join(' ');
}

/** The lower-case form that a lower-case query is looked for in. */
export function endpointSearchKey(agent: Agent, ip: string): string {
  return endpointSearchText(agent, ip).toLowerCase();
}
