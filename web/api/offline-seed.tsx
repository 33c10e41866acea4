import { useEffect, useState, useSyncExternalStore } from 'react';
import { formatLocalTime } from '../ui/format';
import { ListSource, type ListState } from './list-source';
import { ProvenanceMark } from './provenance';

/** A list view's load with its fallback to the built-in rows. */
export interface OfflineSeed<T> extends ListState<T> {
  /** The list is the built-in rows because no server answered. */
  offline: boolean;
  /** Loads again; the previous list stays shown meanwhile. */
  refresh: () => void;
  /** Changes the shown list locally (a row added by the view); the next load replaces it. */
  edit: (change: (list: T[]) => T[]) => void;
}

/**
 * Shows a list of the console and loads it again when the view opens (unless `loadOnOpen`
 * is false: a count beside the list only reads it). The list outlives
 * the view: an answer arriving after the view is gone is kept for the next one that shows it.
 */
export function useListSource<T>(source: ListSource<T>, loadOnOpen = true): OfflineSeed<T> {
  const state = useSyncExternalStore(source.subscribe, source.snapshot);
  useEffect(() => {
    if (loadOnOpen) source.refresh();
  }, [source, loadOnOpen]);
  return { ...state, offline: state.source === 'offline', refresh: source.refresh, edit: source.edit };
}

/**
 * A list of the view's own (`load` under the name `call`, such as "GET /agents"), with
 * `demoRows` shown when no server answers its first load.
 */
export function useOfflineSeed<T>(load: () => Promise<T[]>, demoRows: readonly T[], call: string): OfflineSeed<T> {
  const [source] = useState(() => new ListSource(() => load(), demoRows, call));
  return useListSource(source);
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

/**
 * Where the list came from: the offline note while it is the built-in rows; after a failed
 * load that kept the rows shown, when they were loaded.
 */
export function OfflineNote({
  seed,
}: {
  seed: Pick<OfflineSeed<unknown>, 'source' | 'error' | 'loadedAt'>;
}): JSX.Element | null {
  if (seed.source === 'server' && seed.error !== '' && seed.loadedAt !== null) {
    return <span className="muted provenance">Shown as loaded at {formatLocalTime(seed.loadedAt)}</span>;
  }
  return <ProvenanceMark source={seed.source} />;
}
