import { describe, expect, it } from 'vitest';
import type { RunStatus } from './run-status';
import { noRun, progressText, toolRunReducer, type ToolRun, type ToolRunAction } from './tool-run';
import { demoToolboxes } from './toolbox-table';

const ok: RunStatus = { state: 'ok', code: 0, summary: 'done' };
const failed: RunStatus = { state: 'failed', code: 2, summary: 'no' };
const running: RunStatus = { state: 'running' };
const queued: RunStatus = { state: 'queued' };

const begin = (seq: number, ids: string[]): ToolRunAction => ({
  type: 'start',
  seq,
  ids,
  tool: demoToolboxes[0].tools[0],
});
const update = (seq: number, entries: [string, RunStatus][]): ToolRunAction => ({
  type: 'update',
  seq,
  updates: new Map(entries),
});
const cancel = (seq: number, ids: string[]): ToolRunAction => ({ type: 'cancel', seq, ids });
const play = (actions: ToolRunAction[], from: ToolRun = noRun): ToolRun => actions.reduce(toolRunReducer, from);
const states = (run: ToolRun): Record<string, string> =>
  Object.fromEntries([...run.statuses].map(([id, s]) => [id, s.state]));
const counts = (run: ToolRun): number[] => [run.statuses.size, run.ok, run.failed, run.pending, run.cancelled];

describe('toolRunReducer', () => {
  it.each<[string, ToolRunAction[], boolean, Record<string, string>]>([
    ['a start queues every id once', [begin(1, ['a', 'b', 'a'])], true, { a: 'queued', b: 'queued' }],
    ['a start without ids changes nothing', [begin(1, [])], false, {}],
    [
      'queued, running, then ended; the run ends with the last one',
      [
        begin(1, ['a', 'b']),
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
        begin(1, ['a', 'b', 'c']),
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
        begin(1, ['a', 'b']),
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
        begin(1, ['a', 'b']),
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
      [begin(1, ['a']), update(1, [['a', running]]), update(1, [['a', queued]])],
      true,
      { a: 'running' },
    ],
    ['ids outside the run are ignored', [begin(1, ['a']), update(1, [['x', ok]])], true, { a: 'queued' }],
    ['answers of an earlier run are ignored', [begin(2, ['a']), update(1, [['a', ok]])], true, { a: 'queued' }],
    [
      'a new run drops earlier results',
      [
        begin(1, ['a', 'b']),
        update(1, [
          ['a', ok],
          ['b', ok],
        ]),
        begin(2, ['b']),
      ],
      true,
      { b: 'queued' },
    ],
    [
      'cancel ends the endpoints never sent; the one in flight goes on',
      [begin(1, ['a', 'b', 'c']), update(1, [['a', running]]), cancel(1, ['b', 'c'])],
      true,
      { a: 'running', b: 'cancelled', c: 'cancelled' },
    ],
    [
      'an answer after cancel is shown and ends the run',
      [begin(1, ['a', 'b']), update(1, [['a', running]]), cancel(1, ['b']), update(1, [['a', failed]])],
      false,
      { a: 'failed', b: 'cancelled' },
    ],
    [
      'cancel never ends an endpoint already sent or ended',
      [
        begin(1, ['a', 'b']),
        update(1, [
          ['a', ok],
          ['b', running],
        ]),
        cancel(1, ['a', 'b']),
      ],
      true,
      { a: 'ok', b: 'running' },
    ],
    [
      'a cancelled endpoint stays cancelled',
      [begin(1, ['a', 'b']), cancel(1, ['b']), update(1, [['b', ok]])],
      true,
      { a: 'queued', b: 'cancelled' },
    ],
    ['cancel of an earlier run is ignored', [begin(2, ['a']), cancel(1, ['a'])], true, { a: 'queued' }],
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
      ended.filter((s) => s === 'cancelled').length,
    ]);
  });

  it('returns the same state for a batch that changes nothing, so nothing renders again', () => {
    const started = play([begin(1, ['a'])]);
    expect(toolRunReducer(started, update(1, [['x', ok]]))).toBe(started);
    expect(toolRunReducer(started, update(0, [['a', ok]]))).toBe(started);
  });

  it('keeps the start order of the statuses whatever the answer order', () => {
    const run = play([
      begin(1, ['c', 'a', 'b']),
      update(1, [
        ['b', ok],
        ['c', ok],
      ]),
    ]);
    expect([...run.statuses.keys()]).toEqual(['c', 'a', 'b']);
  });

  it('marks a run stopped at cancel, even with nothing left unsent, and says how far it got', () => {
    const started = play([
      begin(1, ['a', 'b', 'c', 'd']),
      update(1, [
        ['a', failed],
        ['b', ok],
        ['c', running],
      ]),
    ]);
    expect(progressText(started)).toBe('2 of 4 · 1 failed');
    const stopped = toolRunReducer(started, cancel(1, []));
    expect([stopped.stopped, stopped.running, started.stopped]).toEqual([true, true, false]);
    expect(progressText(toolRunReducer(stopped, cancel(1, ['d'])))).toBe('2 of 3 · 1 failed');
    expect(toolRunReducer(stopped, cancel(1, []))).toBe(stopped);
  });
});
