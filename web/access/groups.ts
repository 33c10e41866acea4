import { isReachable, type FleetEntry } from '../ui';
import type { GroupKey } from './columns';

export function inGroup(status: string, sessions: number, group: GroupKey): boolean {
  switch (group) {
    case 'all':
      return true;
    case 'online':
      return isReachable(status);
    case 'offline':
      return status === 'offline';
    case 'sessions':
      return sessions > 0;
  }
}

export type GroupCounts = Record<GroupKey, number>;

/** The tree's counts, over every loaded endpoint whatever the search text. */
export function groupCounts(endpoints: readonly { status: string; sessions: number }[]): GroupCounts {
  const counts: GroupCounts = { all: 0, online: 0, offline: 0, sessions: 0 };
  const groups = Object.keys(counts) as GroupKey[];
  for (const { status, sessions } of endpoints) {
    for (const group of groups) if (inGroup(status, sessions, group)) counts[group] += 1;
  }
  return counts;
}

/** The entries of a group, in their order; "all" is the list itself. */
export function filterGroup(entries: readonly FleetEntry[], group: GroupKey): readonly FleetEntry[] {
  return group === 'all' ? entries : entries.filter((e) => inGroup(e.agent.status, e.facts.sessions, group));
}
