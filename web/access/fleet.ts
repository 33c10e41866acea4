import type { Agent } from '../api';
import { endpointSearchKey, searchQuery, uniqueKeys } from '../ui';
import type { GroupKey } from './columns';
import { inGroup } from './groups';
import { endpointFacts, type EndpointFacts } from './telemetry';

/** A loaded endpoint with what the list needs of it worked out once per load. */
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
  return agents.map((agent, index) => {
    const facts = endpointFacts(agent.machine_id);
    return {
      agent,
      facts,
      key: keys[index],
      index,
      searchKey: endpointSearchKey(agent),
    };
  });
}

/** The last few results of each list, by group and query, for the next keystroke. */
const recentResults = new WeakMap<readonly FleetEntry[], Map<string, readonly FleetEntry[]>>();

/**
 * The entries that pass the query and the group filter, in the given order. Filtering a
 * sorted list gives the same rows as sorting the filtered one, since the sort order is total.
 * Typing on narrows the smallest recent result whose query the new one holds (each of its
 * rows holds that query too), and a Backspace finds its rows again among the recent ones,
 * so that a keystroke stays quick with 100,000 endpoints.
 */
export function filterFleet(entries: readonly FleetEntry[], query: string, group: GroupKey): readonly FleetEntry[] {
  if (query === '' && group === 'all') return entries;
  const q = searchQuery(query);
  let recent = recentResults.get(entries);
  if (!recent) recentResults.set(entries, (recent = new Map()));
  const key = `${group} ${q}`;
  let rows = recent.get(key);
  if (!rows) {
    let from: readonly FleetEntry[] = entries;
    for (const [k, r] of recent) {
      if (k.startsWith(`${group} `) && q.includes(k.slice(group.length + 1)) && r.length < from.length) from = r;
    }
    rows =
      from === entries
        ? entries.filter((e) => inGroup(e.agent.status, e.facts.sessions, group) && e.searchKey.includes(q))
        : from.filter((e) => e.searchKey.includes(q));
    recent.set(key, rows);
    if (recent.size > 8) recent.delete(recent.keys().next().value as string);
  }
  return rows;
}

/** The selected endpoint: looked up among the visible ones first, then among all loaded. */
export function findSelected(
  visible: readonly FleetEntry[],
  all: readonly FleetEntry[],
  selectedId: string,
): FleetEntry | undefined {
  if (selectedId === '') return undefined;
  const byId = (e: FleetEntry): boolean => e.agent.machine_id === selectedId;
  return visible.find(byId) ?? all.find(byId);
}
