import { describe, expect, it } from 'vitest';
import { demoAgents } from '../demo';
import type { Agent } from '../api';
import { toggleSort, type SortDirection, type SortKey } from './columns';
import { filterFleet, prepareFleet } from '../ui';
import { filterGroup } from './groups';
import { sortFleet } from './sort';
import { agent } from '../demo/agent.fixture';

const hostnames = (agents: readonly Agent[], key: SortKey, direction: SortDirection): string[] =>
  sortFleet(prepareFleet(agents), key, direction).map((e) => e.agent.hostname);

describe('sortFleet with the demo endpoints', () => {
  it.each<[SortKey, SortDirection, string[]]>([
    ['hostname', 'asc', ['acct-ws-014', 'dc-srv-002', 'sales-ws-088', 'vdi-pool-221']],
    ['hostname', 'desc', ['vdi-pool-221', 'sales-ws-088', 'dc-srv-002', 'acct-ws-014']],
    // equal texts keep the loaded order in both directions
    ['status', 'asc', ['vdi-pool-221', 'sales-ws-088', 'acct-ws-014', 'dc-srv-002']],
    ['status', 'desc', ['acct-ws-014', 'dc-srv-002', 'sales-ws-088', 'vdi-pool-221']],
    ['cpu', 'asc', ['sales-ws-088', 'vdi-pool-221', 'dc-srv-002', 'acct-ws-014']],
    ['cpu', 'desc', ['acct-ws-014', 'dc-srv-002', 'vdi-pool-221', 'sales-ws-088']],
    ['mem', 'asc', ['sales-ws-088', 'vdi-pool-221', 'dc-srv-002', 'acct-ws-014']],
    ['ip', 'asc', ['dc-srv-002', 'acct-ws-014', 'sales-ws-088', 'vdi-pool-221']],
    ['machine_id', 'asc', ['dc-srv-002', 'vdi-pool-221', 'acct-ws-014', 'sales-ws-088']],
  ])('by %s %s', (key, direction, expected) => {
    expect(hostnames(demoAgents, key, direction)).toEqual(expected);
  });

  it('leaves the loaded list in its order', () => {
    const fleet = prepareFleet(demoAgents);
    const before = fleet.map((e) => e.key);
    sortFleet(fleet, 'hostname', 'desc');
    expect(fleet.map((e) => e.key)).toEqual(before);
  });
});

describe('sortFleet edge cases', () => {
  it.each<[string, Agent[], SortKey, SortDirection, string[]]>([
    [
      'runs of digits compare by value',
      [
        agent({ machine_id: 'a', hostname: 'ws-17' }),
        agent({ machine_id: 'b', hostname: 'ws-7' }),
        agent({ machine_id: 'c', hostname: 'ws-100' }),
      ],
      'hostname',
      'asc',
      ['ws-7', 'ws-17', 'ws-100'],
    ],
    [
      'a missing status sorts as empty text, first',
      [
        agent({ machine_id: 'a', hostname: 'x', status: 'online' }),
        agent({ machine_id: 'b', hostname: 'y', status: '' }),
        agent({ machine_id: 'c', hostname: 'z', status: 'idle' }),
      ],
      'status',
      'asc',
      ['y', 'z', 'x'],
    ],
    [
      'endpoints without telemetry sort as 0%, in loaded order',
      [
        agent({ machine_id: 'm-ws-014', hostname: 'acct' }),
        agent({ machine_id: 'n1', hostname: 'n1' }),
        agent({ machine_id: 'n2', hostname: 'n2' }),
      ],
      'cpu',
      'desc',
      ['acct', 'n1', 'n2'],
    ],
    [
      'equal hostnames keep their loaded order descending too',
      [
        agent({ machine_id: 'a', hostname: 'same' }),
        agent({ machine_id: 'b', hostname: 'other' }),
        agent({ machine_id: 'c', hostname: 'same' }),
      ],
      'hostname',
      'desc',
      ['same', 'same', 'other'],
    ],
  ])('%s', (_case, agents, key, direction, expected) => {
    expect(hostnames(agents, key, direction)).toEqual(expected);
  });

  it('equal hostnames keep loaded order: by machine id', () => {
    const fleet = prepareFleet([
      agent({ machine_id: 'a', hostname: 'same' }),
      agent({ machine_id: 'b', hostname: 'other' }),
      agent({ machine_id: 'c', hostname: 'same' }),
    ]);
    expect(sortFleet(fleet, 'hostname', 'desc').map((e) => e.agent.machine_id)).toEqual(['a', 'c', 'b']);
    expect(sortFleet(fleet, 'hostname', 'asc').map((e) => e.agent.machine_id)).toEqual(['b', 'a', 'c']);
  });

  it('filtering the sorted list gives the same rows as sorting the filtered one', () => {
    const statuses = ['online', 'idle', 'offline', '', 'unknown'];
    const agents = Array.from({ length: 300 }, (_, i) =>
      agent({
        machine_id: `m-${(i * 7919) % 300}`,
        hostname: `host-${(i * 104729) % 97}`,
        status: statuses[i % statuses.length],
      }),
    );
    const fleet = prepareFleet(agents);
    for (const key of ['hostname', 'status', 'machine_id'] as const) {
      for (const direction of ['asc', 'desc'] as const) {
        const sortedThenFiltered = filterFleet(filterGroup(sortFleet(fleet, key, direction), 'online'), 'host-1');
        const filteredThenSorted = sortFleet(filterFleet(filterGroup(fleet, 'online'), 'host-1'), key, direction);
        expect(sortedThenFiltered.map((e) => e.key)).toEqual(filteredThenSorted.map((e) => e.key));
      }
    }
  });
});

describe('toggleSort', () => {
  it.each<[SortKey, SortDirection, SortKey, SortKey, SortDirection]>([
    ['hostname', 'asc', 'hostname', 'hostname', 'desc'],
    ['hostname', 'desc', 'hostname', 'hostname', 'asc'],
    ['hostname', 'desc', 'ip', 'ip', 'asc'],
    ['ip', 'asc', 'cpu', 'cpu', 'asc'],
  ])('sorted by %s %s, a click on %s sorts by %s %s', (key, direction, clicked, nextKey, nextDirection) => {
    expect(toggleSort({ key, direction }, clicked)).toEqual({ key: nextKey, direction: nextDirection });
  });
});
