import { describe, expect, it } from 'vitest';
import { failedIds, offlineText, outcomeGroups } from './outcome-groups';
import type { RunStatus } from './run-status';

const run = (entries: [string, RunStatus][]): Map<string, RunStatus> => new Map(entries);
const cleaned: RunStatus = { state: 'ok', code: 0, summary: 'Disk cleaned' };
const reboot: RunStatus = { state: 'failed', code: 1602, summary: '' };

describe('outcomeGroups', () => {
  it.each<[string, [string, RunStatus][], [string, string[]][]]>([
    ['nothing ended yet', [['a', { state: 'running' }]], []],
    [
      'identical outcomes together, the largest group first',
      [
        ['a', reboot],
        ['b', cleaned],
        ['c', { state: 'queued' }],
        ['d', cleaned],
      ],
      [
        ['ok · Disk cleaned', ['b', 'd']],
        ['failed [1602]', ['a']],
      ],
    ],
    [
      'another code or summary is another outcome; ties keep the run order',
      [
        ['a', { state: 'failed', code: 2, summary: 'x' }],
        ['b', { state: 'failed', code: 3, summary: 'x' }],
        ['c', { state: 'failed', code: 2, summary: 'y' }],
        ['d', { state: 'failed', summary: 'not sent' }],
        ['e', { state: 'cancelled' }],
      ],
      [
        ['failed [2] · x', ['a']],
        ['failed [3] · x', ['b']],
        ['failed [2] · y', ['c']],
        ['failed · not sent', ['d']],
        ['cancelled', ['e']],
      ],
    ],
  ])('%s', (_case, entries, groups) => {
    expect(outcomeGroups(run(entries)).map((g) => [g.outcome, g.ids])).toEqual(groups);
  });

  it('finds the failed endpoints in run order', () => {
    expect(
      failedIds(
        run([
          ['b', reboot],
          ['a', cleaned],
          ['c', { state: 'failed' }],
        ]),
      ),
    ).toEqual(['b', 'c']);
  });
});

describe('offlineText', () => {
  it.each<[string[], number, string]>([
    [['dc-srv-002'], 4, '1 of 4 is offline: dc-srv-002'],
    [['a', 'b'], 37, '2 of 37 are offline: a, b'],
    [['a', 'b', 'c', 'd', 'e', 'f', 'g'], 9, '7 of 9 are offline: a, b, c, d, e and 2 more'],
  ])('%j of %d', (names, total, text) => {
    expect(offlineText(names, total)).toBe(text);
  });
});
