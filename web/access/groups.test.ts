import { describe, expect, it } from 'vitest';
import { demoAgents } from '../demo';
import type { Agent } from '../api';
import type { GroupKey } from './columns';
import { filterFleet, prepareFleet } from '../ui';
import { filterGroup, groupCounts } from './groups';
import { agent } from '../demo/agent.fixture';

const counts = (agents: readonly Agent[]) =>
  groupCounts(prepareFleet(agents).map((e) => ({ status: e.agent.status, sessions: e.facts.sessions })));

describe('groupCounts', () => {
  it.each<[string, Agent[], Record<GroupKey, number>]>([
    ['the demo endpoints', [...demoAgents], { all: 4, online: 3, offline: 1, sessions: 3 }],
    ['an empty list', [], { all: 0, online: 0, offline: 0, sessions: 0 }],
    [
      'any other status or none counts under all only',
      [
        agent({ machine_id: 'x', status: 'unknown' }),
        agent({ machine_id: 'y', status: '' }),
        agent({ machine_id: 'z', status: 'Online' }),
      ],
      { all: 3, online: 0, offline: 0, sessions: 0 },
    ],
    [
      'an unknown status with sessions counts under active sessions too',
      [agent({ machine_id: 'm-srv-002', status: 'unknown' })],
      { all: 1, online: 0, offline: 0, sessions: 1 },
    ],
  ])('%s', (_case, agents, expected) => {
    expect(counts(agents)).toEqual(expected);
  });
});

describe('filterFleet', () => {
  const fleet = prepareFleet(demoAgents);
  it.each<[string, GroupKey, string[]]>([
    ['', 'all', ['acct-ws-014', 'dc-srv-002', 'vdi-pool-221', 'sales-ws-088']],
    ['', 'online', ['acct-ws-014', 'dc-srv-002', 'vdi-pool-221']],
    ['', 'offline', ['sales-ws-088']],
    ['', 'sessions', ['acct-ws-014', 'dc-srv-002', 'vdi-pool-221']],
    ['win', 'online', ['acct-ws-014', 'dc-srv-002']],
    ['server', 'offline', []],
    ['WIN', 'all', ['acct-ws-014', 'dc-srv-002']],
  ])('query %j in group %s keeps %j', (query, group, expected) => {
    expect(filterFleet(filterGroup(fleet, group), query).map((e) => e.agent.hostname)).toEqual(expected);
  });

  it('gives repeated machine ids distinct keys', () => {
    expect(
      prepareFleet([
        agent({ machine_id: 'a' }),
        agent({ machine_id: 'a' }),
        agent({ machine_id: '' }),
        agent({ machine_id: '' }),
      ]).map((e) => e.key),
    ).toEqual(['a', 'a\u00001', '\u00000', '\u00001']);
  });
});
