import { describe, expect, it } from 'vitest';
import { agent } from '../demo/agent.fixture';
import { searchQuery } from '../ui';
import type { GroupKey } from './columns';
import { filterFleet, prepareFleet, type FleetEntry } from './fleet';
import { inGroup } from './groups';

// The rule, entry by entry, that the indexed search must give row for row.
const byRule = (entries: readonly FleetEntry[], query: string, group: GroupKey): FleetEntry[] =>
  entries.filter(
    (e) =>
      inGroup(e.agent.status, e.facts.sessions, group) && (query === '' || e.searchKey.includes(searchQuery(query))),
  );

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
  it.each<[string, GroupKey]>([
    ['alpha', 'all'],
    ['m-1', 'all'],
    ['1\nbeta', 'all'],
    ['\n', 'all'],
    ['beta\nm-2', 'all'],
    ['m-2\ngamma', 'all'],
    ['lab', 'offline'],
    ['a', 'online'],
    ['', 'offline'],
    [' m-', 'all'],
    ['ALPHA M-5', 'all'],
    ['12 m-12 east', 'online'],
    ['east\nalpha', 'all'],
    ['zzz', 'all'],
  ])('%j in %s gives the rows of the rule', (query, group) => {
    expect(filterFleet(fleet, query, group)).toEqual(byRule(fleet, query, group));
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
    for (const group of ['all', 'offline'] as const) {
      for (const query of typed) expect(filterFleet(entries, query, group)).toEqual(byRule(entries, query, group));
    }
  });
});
