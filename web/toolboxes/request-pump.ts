/**
 * How long one go of starting requests may take before the page gets a turn: starting
 * thousands of requests at once would hold the page for far longer than a frame.
 */
export const startSliceMs = 8;

/**
 * Requests in flight at most. A browser sends only a few requests at a time to one server
 * (six connections over HTTP/1.1) and holds the rest; it refuses outright beyond a couple
 * of thousand outstanding ones (Chromium: "Failed to fetch"), and a request held inside the
 * browser runs down the client's time limit all the same. Either would give endpoints never
 * reached a stub result. This cap keeps every connection busy while an endpoint counts as
 * running only once its request is close to being sent; the others stay queued.
 */
export const maxInFlight = 32;

export interface PumpOptions {
  maxInFlight?: number;
  sliceMs?: number;
  now?: () => number;
  /** Runs a callback on a later turn of the page; returns a function that calls it off. */
  later?: (callback: () => void) => () => void;
}

const nextTurn = (callback: () => void): (() => void) => {
  const timer = setTimeout(callback, 0);
  return () => clearTimeout(timer);
};

/**
 * Starts `send` for every id, in order, as fast as the page allows: up to `maxInFlight` at
 * once, in goes of at most `sliceMs`. `send` resolves when its request has ended, and must
 * not reject. `onDone` runs once every request has ended. Returns a function that stops
 * starting requests (those already started go on).
 */
export function pumpRequests(
  ids: readonly string[],
  send: (id: string) => Promise<void>,
  onDone: () => void,
  options: PumpOptions = {},
): () => void {
  const {
    maxInFlight: cap = maxInFlight,
    sliceMs = startSliceMs,
    now = () => performance.now(),
    later = nextTurn,
  } = options;
  let next = 0;
  let inFlight = 0;
  let stopped = false;
  let cancelLater: (() => void) | null = null;

  const resume = (): void => {
    if (!stopped && cancelLater === null && next < ids.length && inFlight < cap) cancelLater = later(pump);
  };
  const finish = (): void => {
    if (--inFlight === 0 && next === ids.length) onDone();
    else resume();
  };
  function pump(): void {
    cancelLater = null;
    const deadline = now() + sliceMs;
    while (!stopped && next < ids.length && inFlight < cap) {
      inFlight++;
      send(ids[next++]).then(finish, finish);
      if (now() >= deadline) break;
    }
    resume();
  }

  if (ids.length === 0) onDone();
  else pump();
  return () => {
    stopped = true;
    cancelLater?.();
    cancelLater = null;
  };
}
