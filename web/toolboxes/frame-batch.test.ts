import { afterEach, describe, expect, it, vi } from 'vitest';
import { createFrameBatch, framesAtMost, type Schedule } from './frame-batch';

function manualFrames(): { schedule: Schedule; tick: () => void; scheduled: () => number } {
  let queue: (() => void)[] = [];
  let count = 0;
  return {
    schedule: (cb) => {
      count++;
      queue.push(cb);
      return () => {
        queue = queue.filter((c) => c !== cb);
      };
    },
    tick: () => {
      const due = queue;
      queue = [];
      due.forEach((cb) => cb());
    },
    scheduled: () => count,
  };
}

describe('createFrameBatch', () => {
  it('hands over all changes of a frame at once, the latest per key winning', () => {
    const frames = manualFrames();
    const flush = vi.fn();
    const batch = createFrameBatch<string, number>(flush, frames.schedule);
    batch.set('a', 1);
    batch.set('b', 2);
    batch.set('a', 3);
    expect(flush).not.toHaveBeenCalled();
    expect(frames.scheduled()).toBe(1);
    frames.tick();
    expect(flush).toHaveBeenCalledTimes(1);
    expect([...flush.mock.calls[0][0]]).toEqual([
      ['a', 3],
      ['b', 2],
    ]);
    frames.tick();
    expect(flush).toHaveBeenCalledTimes(1);
    batch.set('c', 4);
    frames.tick();
    expect(flush).toHaveBeenCalledTimes(2);
    expect(frames.scheduled()).toBe(2);
  });

  it('after cancel hands over nothing, neither pending nor later changes', () => {
    const frames = manualFrames();
    const flush = vi.fn();
    const batch = createFrameBatch<string, number>(flush, frames.schedule);
    batch.set('a', 1);
    batch.cancel();
    batch.set('b', 2);
    frames.tick();
    expect(flush).not.toHaveBeenCalled();
  });
});

describe('framesAtMost', () => {
  afterEach(() => vi.useRealTimers());

  it('runs the first callback on the next frame, later ones no sooner than the interval after it', () => {
    vi.useFakeTimers();
    const frames = manualFrames();
    const schedule = framesAtMost(100, () => Date.now(), frames.schedule);
    const calls: number[] = [];
    const start = Date.now();
    schedule(() => calls.push(Date.now() - start));
    frames.tick();
    expect(calls).toEqual([0]);

    vi.advanceTimersByTime(30);
    schedule(() => calls.push(Date.now() - start));
    frames.tick();
    expect(calls).toEqual([0]);
    vi.advanceTimersByTime(69);
    frames.tick();
    expect(calls).toEqual([0]);
    vi.advanceTimersByTime(1);
    frames.tick();
    expect(calls).toEqual([0, 100]);
  });

  it('calls off a waiting callback', () => {
    vi.useFakeTimers();
    const frames = manualFrames();
    const schedule = framesAtMost(100, () => Date.now(), frames.schedule);
    const callback = vi.fn();
    schedule(() => {});
    frames.tick();
    schedule(callback)();
    vi.advanceTimersByTime(200);
    frames.tick();
    expect(callback).not.toHaveBeenCalled();
  });
});
