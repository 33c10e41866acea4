import { useSyncExternalStore } from 'react';
import { readStored, writeStored } from './local-store';

/**
 * A value the technician made (a saved rule, a note, a choice) that outlives the view that
 * shows it, and with a storage key also a restart. What storage gives back passes `parse`
 * (null for anything not of the value's shape), so a missing, refused or damaged entry gives
 * the fallback and never a failure; a refused write leaves the value held for this run.
 */
export class KeptValue<T> {
  private value: T;
  private readonly listeners = new Set<() => void>();

  constructor(
    private readonly key: string | null,
    fallback: T,
    parse: (raw: unknown) => T | null = () => null,
  ) {
    this.value = (key === null ? null : parse(readJson(key))) ?? fallback;
  }

  readonly subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  readonly get = (): T => this.value;

  readonly set = (change: T | ((value: T) => T)): void => {
    this.value = typeof change === 'function' ? (change as (value: T) => T)(this.value) : change;
    if (this.key !== null) writeStored(this.key, JSON.stringify(this.value));
    for (const listener of this.listeners) listener();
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
