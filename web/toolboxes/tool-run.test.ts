import { describe, expect, it } from 'vitest';
import type { RunStatus } from './run-status';
import { noRun, toolRunReducer, type ToolRun, type ToolRunAction } from './tool-run';

const ok: RunStatus = { state: 'ok', code: 0, summary: 'done' };
const failed: RunStatus = { state: 'failed', code: 2, summary: 'no' };
const running: RunStatus = { state: 'running' };
const queued: RunStatus = { state: 'queued' };

const update = (seq: number, entries: [string, RunStatus][]): ToolRunAction => ({
  type: 'update',
  seq,
  updates: new Map(entries),
});
const play = (actions: ToolRunAction[], from: ToolRun = noRun): ToolRun => actions.reduce(toolRunReducer, from);
const states = (run: ToolRun): Record<string, string> =>
  Object.fromEntries([...run.statuses].map(([id, s]) => [id, s.state]));
const counts = (run: ToolRun): number[] => [run.statuses.size, run.ok, run.failed, run.pending];

describe('toolRunReducer', () => {
  it.each<[string, ToolRunAction[], boolean, Record<string, string>]>([
    [
      'a start queues every id once',
      [{ type: 'start', seq: 1, ids: ['a', 'b', 'a'] }],
      true,
      { a: 'queued', b: 'queued' },
    ],
    ['a start without ids changes nothing', [{ type: 'start', seq: 1, ids: [] }], false, {}],
    [
      'queued, running, then ended; the run ends with the last one',
      [
        { type: 'start', seq: 1, ids: ['a', 'b'] },
        update(1, [
          ['a', running],
          ['b', running],
        ]),
        update(1, [['b', failed]]),
        update(1, [['a', ok]]),
      ],
      false,
      { a: 'ok', b: 'failed' },
    ],
    [
      'answers in any order, one batch ending all',
      [
        { type: 'start', seq: 1, ids: ['a', 'b', 'c'] },
        update(1, [
          ['c', ok],
          ['a', failed],
          ['b', ok],
        ]),
      ],
      false,
      { a: 'failed', b: 'ok', c: 'ok' },
    ],
    [
      'still running while one is in flight',
      [
        { type: 'start', seq: 1, ids: ['a', 'b'] },
        update(1, [
          ['a', ok],
          ['b', running],
        ]),
      ],
      true,
      { a: 'ok', b: 'running' },
    ],
    [
      'an ended status never goes back, nor ends twice',
      [
        { type: 'start', seq: 1, ids: ['a', 'b'] },
        update(1, [['a', ok]]),
        update(1, [
          ['a', running],
          ['a', failed],
        ]),
      ],
      true,
      { a: 'ok', b: 'queued' },
    ],
    [
      'running never goes back to queued',
      [{ type: 'start', seq: 1, ids: ['a'] }, update(1, [['a', running]]), update(1, [['a', queued]])],
      true,
      { a: 'running' },
    ],
    [
      'ids outside the run are ignored',
      [{ type: 'start', seq: 1, ids: ['a'] }, update(1, [['x', ok]])],
      true,
      { a: 'queued' },
    ],
    [
      'answers of an earlier run are ignored',
      [{ type: 'start', seq: 2, ids: ['a'] }, update(1, [['a', ok]])],
      true,
      { a: 'queued' },
    ],
    [
      'a new run drops earlier results',
      [
        { type: 'start', seq: 1, ids: ['a', 'b'] },
        update(1, [
          ['a', ok],
          ['b', ok],
        ]),
        { type: 'start', seq: 2, ids: ['b'] },
      ],
      true,
      { b: 'queued' },
    ],
  ])('%s', (_case, actions, isRunning, expected) => {
    const run = play(actions);
    expect(run.running).toBe(isRunning);
    expect(states(run)).toEqual(expected);
    const ended = Object.values(expected);
    expect(counts(run)).toEqual([
      ended.length,
      ended.filter((s) => s === 'ok').length,
      ended.filter((s) => s === 'failed').length,
      ended.filter((s) => s === 'queued' || s === 'running').length,
    ]);
  });

  it('returns the same state for a batch that changes nothing, so nothing renders again', () => {
    const started = play([{ type: 'start', seq: 1, ids: ['a'] }]);
    expect(toolRunReducer(started, update(1, [['x', ok]]))).toBe(started);
    expect(toolRunReducer(started, update(0, [['a', ok]]))).toBe(started);
  });

  it('keeps the start order of the statuses whatever the answer order', () => {
    const run = play([
      { type: 'start', seq: 1, ids: ['c', 'a', 'b'] },
      update(1, [
        ['b', ok],
        ['c', ok],
      ]),
    ]);
    expect([...run.statuses.keys()]).toEqual(['c', 'a', 'b']);
  });
});
