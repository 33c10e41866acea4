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
  /** Position in the loaded order. */
  readonly index: number;
  /** The search text in lower case. */
  readonly searchKey: string;
}

export function prepareFleet(agents: readonly Agent[]): FleetEntry[] {
  const keys = uniqueKeys(agents, (agent) => agent.machine_id);
  return agents.map((agent, index) => ({
    agent,
    facts: endpointFacts(agent.machine_id),
    key: keys[index],
    index,
    searchKey: endpointSearchKey(agent),
  }));
}

/** A recent result: its rows and, for a query of plain text alone, that text. */
interface Recent {
  readonly rows: readonly FleetEntry[];
  readonly text?: string;
}

/** The last few results of each list, by query, for the next keystroke. */
const recentResults = new WeakMap<readonly FleetEntry[], Map<string, Recent>>();

/**
 * The entries that the query keeps (`parseQuery`: field terms, and plain text under the one
 * search rule), in the given order. Filtering a sorted list gives the same rows as sorting
 * the filtered one, since the sort order is total. Typing plain text on narrows the
 * smallest recent result whose text the new one holds (each of its rows holds that text
 * too), and a Backspace finds its rows again among the recent ones, so that a keystroke
 * stays quick with 100,000 endpoints.
 */
export function filterFleet(entries: readonly FleetEntry[], query: string): readonly FleetEntry[] {
  if (query === '') return entries;
  let recent = recentResults.get(entries);
  if (!recent) recentResults.set(entries, (recent = new Map()));
  const found = recent.get(query);
  if (found) return found.rows;
  const parsed = parseQuery(query);
  const plain = parsed.terms.length === 0;
  let from: readonly FleetEntry[] = entries;
  if (plain) {
    for (const r of recent.values()) {
      if (r.text !== undefined && parsed.text.includes(r.text) && r.rows.length < from.length) from = r.rows;
    }
  }
  const rows = from.filter((e) => matchesQuery(e, parsed));
  recent.set(query, { rows, text: plain ? parsed.text : undefined });
  if (recent.size > 8) recent.delete(recent.keys().next().value as string);
  return rows;
}
