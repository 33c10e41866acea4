import { describe, expect, it } from 'vitest';
import { agent } from '../demo/agent.fixture';
import { prepareFleet } from '../ui';
import { summariseTicked, tickRange } from './selection';

describe('ticking many endpoints', () => {
  const ids = ['a', 'b', 'c', 'd', 'e'];
  it.each([
    ['downwards', 'b', 'd', ['b', 'c', 'd']],
    ['upwards', 'd', 'b', ['b', 'c', 'd']],
    ['onto itself', 'c', 'c', ['c']],
    ['without an earlier tick', '', 'c', ['c']],
    ['from an id the filter now hides', 'z', 'c', ['c']],
  ])('a range %s', (_case, from, to, expected) => {
    expect(tickRange(ids, from, to)).toEqual(expected);
  });

  it.each([
    ['nothing ticked', [], ''],
    ['one online, shown', ['m-1'], '1 selected · 0 offline'],
    ['a repeated id counts once, a vanished one not at all', ['m-2', 'gone'], '1 selected · 1 offline'],
    ['ticks the filter hides are told', ['m-2', 'm-3'], '2 selected · 2 offline · 1 not shown'],
  ])('%s', (_case, ticked, text) => {
    const all = prepareFleet([
      agent({ machine_id: 'm-1' }),
      agent({ machine_id: 'm-2', status: 'offline' }),
      agent({ machine_id: 'm-2', status: 'offline' }),
      agent({ machine_id: 'm-3', status: 'offline' }),
    ]);
    expect(summariseTicked(all, all.slice(0, 3), new Set(ticked)).text).toBe(text);
  });
});
