import { describe, expect, it } from 'vitest';
import { agent } from '../demo/agent.fixture';
import { searchQuery } from './endpoint-search';
import { filterFleet, prepareFleet, type FleetEntry } from './fleet';

// The rule, entry by entry, that the indexed search must give row for row.
const byRule = (entries: readonly FleetEntry[], query: string): FleetEntry[] =>
  entries.filter((e) => query === '' || e.searchKey.includes(searchQuery(query)));

// Neighbouring keys whose ends and starts together look like a query, a key holding a
// line break (the index's own separator), repeats and an empty hostname.
const fleet = prepareFleet([
  agent({ machine_id: 'm-1', hostname: 'alpha' }),
  agent({ machine_id: 'm-2', hostname: 'beta\nm-2', status: 'offline' }),
  agent({ machine_id: 'm-3', hostname: 'gamma', status: 'idle', tags: ['lab'] }),
  agent({ machine_id: 'm-4', hostname: '' }),
  agent({ machine_id: 'm-5', hostname: 'alpha', status: 'offline', tags: ['Lab', 'win11'] }),
  agent({ machine_id: 'm-12', hostname: 'delta-12', tags: ['east'] }),
  agent({ machine_id: 'm-1', hostname: 'alpha' }),
]);

describe('the endpoint search over a whole list', () => {
  it.each([
    'alpha',
    'm-1',
    '1\nbeta',
    '\n',
    'beta\nm-2',
    'm-2\ngamma',
    'lab',
    'a',
    '',
    ' m-',
    'ALPHA M-5',
    '12 m-12 east',
    'east\nalpha',
    'zzz',
    '"alpha',
    '-lab',
  ])('%j gives the rows of the rule', (query) => {
    expect(filterFleet(fleet, query)).toEqual(byRule(fleet, query));
  });

  it('gives the rows of the rule while a query is typed, narrowed, widened and typed again', () => {
    const entries = prepareFleet(
      Array.from({ length: 400 }, (_, i) =>
        agent({
          machine_id: `m-${i}`,
          hostname: `host-${i % 37}-${i}`,
          status: i % 3 ? 'online' : 'offline',
          tags: [`t${i % 5}`],
        }),
      ),
    );
    const typed = ['1', '12', '123', '12', '1', '', '7', '-7', '-7-', '-7', 't', 't3', 't', '', 'host-1', 'host-12'];
    for (const query of typed) expect(filterFleet(entries, query)).toEqual(byRule(entries, query));
    // Field terms between plain-text queries neither take nor give narrowed rows.
    for (const query of ['host-1', 'status:offline host-1', 'host-12', '-tag:t3', 'host-1'])
      expect(filterFleet(entries, query).length).toBe(
        entries.filter((e) => {
          const offline = e.agent.status === 'offline';
          if (query.startsWith('status:')) return offline && e.searchKey.includes('host-1');
          if (query === '-tag:t3') return !e.agent.tags.includes('t3');
          return e.searchKey.includes(query);
        }).length,
      );
  });
});
