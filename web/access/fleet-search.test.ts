import { describe, expect, it } from 'vitest';
import type { Agent } from '../api';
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

const agent = (hostname: string, i: number, status = 'online', tags: string[] = []): Agent => ({
  machine_id: `m-${i}`,
  hostname,
  tags,
  version: '',
  status,
});

// Neighbouring keys whose ends and starts together look like a query, a key holding a
// line break (the index's own separator), repeats and an empty hostname.
const fleet = prepareFleet([
  agent('alpha', 1),
  agent('beta\nm-2', 2, 'offline'),
  agent('gamma', 3, 'idle', ['lab']),
  agent('', 4),
  agent('alpha', 5, 'offline', ['Lab', 'win11']),
  agent('delta-12', 12, 'online', ['east']),
  agent('alpha', 1),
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
        agent(`host-${i % 37}-${i}`, i, i % 3 ? 'online' : 'offline', [`t${i % 5}`]),
      ),
    );
    const typed = ['1', '12', '123', '12', '1', '', '7', '-7', '-7-', '-7', 't', 't3', 't', '', 'host-1', 'host-12'];
    for (const group of ['all', 'offline'] as const) {
      for (const query of typed) expect(filterFleet(entries, query, group)).toEqual(byRule(entries, query, group));
    }
  });
});
