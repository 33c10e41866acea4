import type { Agent } from '../demo';
import { telemetryOf } from './telemetry';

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

/** True when the query, neither trimmed nor split, occurs in the endpoint's search text. */
export function matchesEndpointQuery(agent: Agent, query: string): boolean {
  if (query === '') return true;
  const ip = telemetryOf(agent.machine_id).ip;
  return endpointSearchKey(agent, typeof ip === 'string' ? ip : '').includes(query.toLowerCase());
}
