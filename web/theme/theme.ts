import { useSyncExternalStore } from 'react';

export type Theme = 'light' | 'dark';

export const themeStorageKey = 'rookvale_theme';

let inForce: Theme = 'light';
const listeners = new Set<() => void>();

/** The stored theme; anything but exactly "light" or "dark", or a refused read, gives "light". */
export function readStoredTheme(): Theme {
  try {
    const stored = globalThis.localStorage?.getItem(themeStorageKey);
    return stored === 'dark' || stored === 'light' ? stored : 'light';
  } catch {
    return 'light';
  }
}

/** Makes `t` the theme in force, shows it on the document root and stores it; failures are ignored one by one. */
export function applyTheme(t: Theme): void {
  inForce = t;
  try {
    document.documentElement.setAttribute('data-theme', t);
  } catch {
    // The theme in force still changes; the controls that show it follow below.
  }
  try {
    globalThis.localStorage?.setItem(themeStorageKey, t);
  } catch {
    // A refused storage only means the choice is not remembered.
  }
  listeners.forEach((notify) => notify());
}

export function currentTheme(): Theme {
  return inForce;
}

/** Applies the other theme than the one in force and returns it. */
export function toggleTheme(): Theme {
  const next: Theme = inForce === 'dark' ? 'light' : 'dark';
  applyTheme(next);
  return next;
}

function subscribe(onChange: () => void): () => void {
  listeners.add(onChange);
  return () => {
    listeners.delete(onChange);
  };
}

/** The theme in force; the calling component re-renders whenever any control changes it. */
export function useTheme(): Theme {
  return useSyncExternalStore(subscribe, currentTheme, currentTheme);
}
