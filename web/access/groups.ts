import type { GroupKey } from './columns';

export function inGroup(status: string, sessions: number, group: GroupKey): boolean {
  switch (group) {
    case 'all':
      return true;
    case 'online':
      return status === 'online' || status === 'idle';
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
  for (const { status, sessions } of endpoints) {
    counts.all += 1;
    if (inGroup(status, sessions, 'online')) counts.online += 1;
    if (inGroup(status, sessions, 'offline')) counts.offline += 1;
    if (inGroup(status, sessions, 'sessions')) counts.sessions += 1;
  }
  return counts;
}
