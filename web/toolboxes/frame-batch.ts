/** Runs a callback once, soon; returns a function that calls it off. */
export type Schedule = (callback: () => void) => () => void;

/** On the next display frame. */
export const nextFrame: Schedule = (callback) => {
  const handle = requestAnimationFrame(callback);
  return () => cancelAnimationFrame(handle);
};

/**
 * On a display frame at least `everyMs` after the previous callback of this schedule, so
 * that a long stream of changes costs a few renders a second rather than one per frame.
 */
export function framesAtMost(
  everyMs: number,
  now: () => number = () => performance.now(),
  frame: Schedule = nextFrame,
): Schedule {
  let last = -Infinity;
  return (callback) => {
    let cancel = (): void => {};
    const toFrame = (): void => {
      cancel = frame(() => {
        last = now();
        callback();
      });
    };
    const wait = last + everyMs - now();
    if (wait <= 0) toFrame();
    else {
      const timer = setTimeout(toFrame, wait);
      cancel = () => clearTimeout(timer);
    }
    return () => cancel();
  };
}

export interface FrameBatch<K, V> {
  /** Records a change; the latest value for a key wins. */
  set(key: K, value: V): void;
  /** Drops what is pending; later changes are ignored. */
  cancel(): void;
}

/**
 * Gathers changes and hands them over in one batch at most once per `schedule` (a display
 * frame by default), so that thousands of answers cost a few renders, not thousands.
 */
export function createFrameBatch<K, V>(
  flush: (changes: Map<K, V>) => void,
  schedule: Schedule = nextFrame,
): FrameBatch<K, V> {
  let pending = new Map<K, V>();
  let unschedule: (() => void) | null = null;
  let cancelled = false;
  const deliver = (): void => {
    unschedule = null;
    const changes = pending;
    pending = new Map();
    if (changes.size > 0) flush(changes);
  };
  return {
    set(key, value) {
      if (cancelled) return;
      pending.set(key, value);
      unschedule ??= schedule(deliver);
    },
    cancel() {
      cancelled = true;
      unschedule?.();
      unschedule = null;
      pending.clear();
    },
  };
}
