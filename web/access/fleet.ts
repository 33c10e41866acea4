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

/**
 * The entries that pass the query and the group filter, in the given order. Filtering a
 * sorted list gives the same rows as sorting the filtered one, since the sort order is total.
 */
export function filterFleet(entries: readonly FleetEntry[], query: string, group: GroupKey): readonly FleetEntry[] {
  if (query === '' && group === 'all') return entries;
  const q = searchQuery(query);
  return entries.filter(
    (e) => inGroup(e.agent.status, e.facts.sessions, group) && (q === '' || e.searchKey.includes(q)),
  );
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
