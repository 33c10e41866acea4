import { useCallback, useEffect, useRef, useState } from 'react';
import { failureKind, failureText } from './failure';

/** A list view's load with its fallback to a demo table. */
export interface OfflineSeed<T> {
  list: T[];
  loading: boolean;
  /** The list is the demo table because no server answered the last load. */
  offline: boolean;
  /** Banner text of the last failed load; empty after a success and while loading. */
  error: string;
  /** Loads again; the previous list stays shown meanwhile. */
  refresh: () => void;
  /** Changes the shown list locally (a row added by the view); the next load replaces it. */
  edit: (change: (list: T[]) => T[]) => void;
}

interface SeedState<T> {
  list: T[];
  loading: boolean;
  offline: boolean;
  error: string;
}

/**
 * Loads a list when the view opens and on `refresh`. When no server answers, shows a copy
 * of `demoRows` and sets offline; when the server refuses, shows no rows (nothing is made
 * up in place of its answer). Either failure sets the banner text for `call` (such as
 * "GET /agents").
 * An answer arriving after the view is gone, or after a newer load started, changes nothing.
 */
export function useOfflineSeed<T>(load: () => Promise<T[]>, demoRows: readonly T[], call: string): OfflineSeed<T> {
  const [state, setState] = useState<SeedState<T>>({ list: [], loading: true, offline: false, error: '' });
  const [generation, setGeneration] = useState(0);

  // The latest inputs, so a view may pass a fresh arrow function on every render
  // without starting a new load.
  const inputs = useRef({ load, demoRows, call });
  useEffect(() => {
    inputs.current = { load, demoRows, call };
  });

  useEffect(() => {
    let ignore = false;
    const { load: run, demoRows: seed, call: name } = inputs.current;
    // Wrapped so that a load throwing before it returns a promise is a failure like any other.
    new Promise<T[]>((resolve) => resolve(run())).then(
      (result) => {
        if (ignore) return;
        setState({ list: Array.isArray(result) ? result : [], loading: false, offline: false, error: '' });
      },
      (err: unknown) => {
        if (ignore) return;
        const offline = failureKind(err) === 'unreachable';
        setState({ list: offline ? [...seed] : [], loading: false, offline, error: failureText(err, name) });
      },
    );
    return () => {
      ignore = true;
    };
  }, [generation]);

  const refresh = useCallback((): void => {
    setState((s) => ({ ...s, loading: true, error: '' }));
    setGeneration((g) => g + 1);
  }, []);

  const edit = useCallback((change: (list: T[]) => T[]): void => {
    setState((s) => ({ ...s, list: change(s.list) }));
  }, []);

  return { ...state, refresh, edit };
}

type SeedControls = Pick<OfflineSeed<unknown>, 'loading' | 'offline' | 'refresh'>;

/** The Refresh button: "Loading…" and disabled while a load runs. */
export function SeedRefreshButton({ seed }: { seed: SeedControls }): JSX.Element {
  return (
    <button type="button" className="btn secondary" disabled={seed.loading} onClick={seed.refresh}>
      {seed.loading ? 'Loading…' : 'Refresh'}
    </button>
  );
}

/** The muted note shown while the list is the demo table; nothing otherwise. */
export function OfflineNote({ seed }: { seed: Pick<SeedControls, 'offline'> }): JSX.Element | null {
  return seed.offline ? <span className="muted">(offline seed — server unreachable)</span> : null;
}
