import { describe, expect, it, vi } from 'vitest';
import { pumpRequests } from './request-pump';

/** Requests that end when the test says, and turns of the page that come when it says. */
function harness() {
  const started: string[] = [];
  const ends = new Map<string, () => void>();
  let turns: (() => void)[] = [];
  const send = (id: string): Promise<void> =>
    new Promise((resolve) => {
      started.push(id);
      ends.set(id, resolve);
    });
  const later = (cb: () => void): (() => void) => {
    turns.push(cb);
    return () => {
      turns = turns.filter((t) => t !== cb);
    };
  };
  const turn = async (): Promise<void> => {
    const due = turns;
    turns = [];
    due.forEach((cb) => cb());
    await Promise.resolve();
  };
  const end = async (...ids: string[]): Promise<void> => {
    ids.forEach((id) => ends.get(id)?.());
    await new Promise((r) => setTimeout(r, 0));
  };
  return { started, send, later, turn, end, pendingTurns: () => turns.length };
}

const ids = (n: number): string[] => Array.from({ length: n }, (_, i) => `m${i}`);

describe('pumpRequests', () => {
  it('starts every request at once when they fit the cap and the time slice', async () => {
    const h = harness();
    const done = vi.fn();
    pumpRequests(ids(5), h.send, done, { later: h.later, now: () => 0 });
    expect(h.started).toEqual(ids(5));
    expect(h.pendingTurns()).toBe(0);
    await h.end(...ids(4));
    expect(done).not.toHaveBeenCalled();
    await h.end('m4');
    expect(done).toHaveBeenCalledTimes(1);
  });

  it('keeps at most the cap in flight, starting the next as each ends, in order', async () => {
    const h = harness();
    const done = vi.fn();
    pumpRequests(ids(5), h.send, done, { maxInFlight: 2, later: h.later, now: () => 0 });
    expect(h.started).toEqual(['m0', 'm1']);
    await h.end('m1');
    await h.turn();
    expect(h.started).toEqual(['m0', 'm1', 'm2']);
    await h.end('m0', 'm2');
    await h.turn();
    expect(h.started).toEqual(ids(5));
    await h.end('m3', 'm4');
    expect(done).toHaveBeenCalledTimes(1);
  });

  it('gives the page a turn once a go has used its time slice', async () => {
    const h = harness();
    let clock = 0;
    // Every start takes 3 ms: two fit a slice of 5 ms (0 → 3 → 6).
    pumpRequests(
      ids(5),
      (id) => ((clock += 3), h.send(id)),
      () => {},
      { sliceMs: 5, later: h.later, now: () => clock },
    );
    expect(h.started).toEqual(['m0', 'm1']);
    await h.turn();
    expect(h.started).toEqual(['m0', 'm1', 'm2', 'm3']);
    await h.turn();
    expect(h.started).toEqual(ids(5));
  });

  it('starts nothing more once stopped, and is done at once without ids', async () => {
    const h = harness();
    const stop = pumpRequests(ids(3), h.send, () => {}, { maxInFlight: 1, later: h.later, now: () => 0 });
    stop();
    await h.end('m0');
    await h.turn();
    expect(h.started).toEqual(['m0']);
    const done = vi.fn();
    pumpRequests([], h.send, done);
    expect(done).toHaveBeenCalledTimes(1);
  });
});
