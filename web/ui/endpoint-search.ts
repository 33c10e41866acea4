import type { Agent } from '../api';
import { telemetryOf } from './endpoint-facts';

/** The IP an endpoint is found by: the one of its demo telemetry entry, empty without one. */
function telemetryIp(machineId: string): string {
  const ip = telemetryOf(machineId).ip;
  return typeof ip === 'string' ? ip : '';
}

/**
 * What a search of the endpoints looks through (Access and Toolboxes alike): hostname,
 * machine id, the tags and the telemetry IP, joined by single blanks, so that one query
 * may run across neighbouring fields.
 */
export function endpointSearchText(agent: Agent): string {
  return [agent.hostname, agent.machine_id, agent.tags.join(' '), telemetryIp(agent.machine_id)].join(' ');
}

/** The lower-case form of the search text, worked out once per load. */
export function endpointSearchKey(agent: Agent): string {
  return endpointSearchText(agent).toLowerCase();
}

/**
 * What is looked for in the search keys: the query in lower case, its blanks kept as typed
 * (a leading blank finds a field that follows another); empty keeps every endpoint.
 */
export function searchQuery(query: string): string {
  return query.toLowerCase();
}
