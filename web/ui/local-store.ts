/**
 * Guarded local storage: a missing storage or a refused read gives null, a refused write
 * is ignored, so a remembered setting is only ever a convenience and never a failure.
 */
export function readStored(key: string): string | null {
  try {
    return globalThis.localStorage?.getItem(key) ?? null;
  } catch {
    return null;
  }
}

export function writeStored(key: string, value: string): void {
  try {
    globalThis.localStorage?.setItem(key, value);
  } catch {
    // Not remembered this time; the setting still holds in the running console.
  }
}

/** The stored value when it is one of `allowed`, else `fallback` (unknown, absent or refused). */
export function readStoredChoice<T extends string>(key: string, allowed: readonly T[], fallback: T): T {
  const stored = readStored(key);
  return allowed.find((a) => a === stored) ?? fallback;
}
