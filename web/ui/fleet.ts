import type { Agent } from '../api';
import { endpointFacts, type EndpointFacts } from './endpoint-facts';
import { endpointSearchKey } from './endpoint-search';
import { matchesQuery, parseQuery } from './endpoint-query';
import { uniqueKeys } from './unique-keys';

/**
 * A loaded endpoint with what a list of endpoints needs of it worked out once per load:
 * the one model of the endpoint lists of Access and Toolboxes.
 */
export interface FleetEntry {
  readonly agent: Agent;
  readonly facts: EndpointFacts;
  /** Unique among the loaded endpoints: the machine id, numbered where it repeats (`uniqueKeys`). */
  readonly key: string;
  /** The search text in lower case. */
  readonly searchKey: string;
}

export function prepareFleet(agents: readonly Agent[]): FleetEntry[] {
  const keys = uniqueKeys(agents, (agent) => agent.machine_id);
  return agents.map((agent, index) => ({
    agent,
    facts: endpointFacts(agent.machine_id),
    key: keys[index],
    searchKey: endpointSearchKey(agent),
  }));
}

/** The last few results of each list, by query, for the next keystroke. */
const recentResults = new WeakMap<readonly FleetEntry[], Map<string, readonly FleetEntry[]>>();

/**
 * The entries that the query keeps (`parseQuery`: field terms, and plain text under the one
 * search rule), in the given order. Filtering a sorted list gives the same rows as sorting
 * the filtered one, since the sort order is total. Typing plain text on narrows the
 * smallest recent result of plain text that the new text holds (each of its rows holds
 * that text too), and a Backspace finds its rows again among the recent ones, so that a
 * keystroke stays quick with 100,000 endpoints.
 */
export function filterFleet(entries: readonly FleetEntry[], query: string): readonly FleetEntry[] {
  if (query === '') return entries;
  let recent = recentResults.get(entries);
  if (!recent) recentResults.set(entries, (recent = new Map()));
  let rows = recent.get(query);
  if (!rows) {
    const parsed = parseQuery(query);
    let from = entries;
    for (const [k, r] of recent) {
      const earlier = parseQuery(k);
      if (!parsed.terms.length && !earlier.terms.length && parsed.text.includes(earlier.text) && r.length < from.length)
        from = r;
    }
    rows = from.filter((e) => matchesQuery(e, parsed));
    recent.set(query, rows);
    if (recent.size > 8) recent.delete(recent.keys().next().value as string);
  }
  return rows;
}
