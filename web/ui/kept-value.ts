import { useSyncExternalStore } from 'react';
import { readStored, writeStored } from './local-store';
import { Watched } from './watched';

/**
 * A value the technician made (a saved rule, a note, a choice) that outlives the view that
 * shows it, and with a storage key also a restart. What storage gives back passes `parse`
 * (null for anything not of the value's shape), so a missing, refused or damaged entry gives
 * the fallback and never a failure; a refused write leaves the value held for this run.
 */
export class KeptValue<T> extends Watched {
  private value: T;

  constructor(
    private readonly key: string | null,
    fallback: T,
    parse: (raw: unknown) => T | null = () => null,
  ) {
    super();
    this.value = (key === null ? null : parse(readJson(key))) ?? fallback;
  }

  readonly get = (): T => this.value;

  readonly set = (change: T | ((value: T) => T)): void => {
    this.value = typeof change === 'function' ? (change as (value: T) => T)(this.value) : change;
    if (this.key !== null) writeStored(this.key, JSON.stringify(this.value));
    this.changed();
  };
}

function readJson(key: string): unknown {
  const text = readStored(key);
  if (text === null) return null;
  try {
    return JSON.parse(text) as unknown;
  } catch {
    return null;
  }
}

/** The value of a kept store with its setter, re-rendering on every change. */
export function useKept<T>(store: KeptValue<T>): [T, KeptValue<T>['set']] {
  return [useSyncExternalStore(store.subscribe, store.get), store.set];
}
