import { useSyncExternalStore } from 'react';
import { readStored, writeStored } from '../ui/local-store';

export type Theme = 'light' | 'dark';

export const themeStorageKey = 'rookvale_theme';

let inForce: Theme = 'light';
const listeners = new Set<() => void>();

/** The stored theme; anything but exactly "light" or "dark", or a refused read, gives null. */
export function readStoredTheme(): Theme | null {
  const stored = readStored(themeStorageKey);
  return stored === 'dark' || stored === 'light' ? stored : null;
}

/** Makes `t` the theme in force and shows it on the document root (a failure is ignored). */
function show(t: Theme): void {
  inForce = t;
  try {
    document.documentElement.setAttribute('data-theme', t);
  } catch {
    // The theme in force still changes; the controls that show it follow below.
  }
  listeners.forEach((notify) => notify());
}

// Whether the technician has chosen a theme in this run (toggle, Options) or one was stored.
let chosen = false;

/** Makes `t` the theme in force, shows it on the document root and stores it; failures are ignored one by one. */
export function applyTheme(t: Theme): void {
  chosen = true;
  show(t);
  writeStored(themeStorageKey, t);
}

/**
 * Start-up: the stored theme; with none, the desktop's light or dark preference, followed
 * as it changes until the technician chooses a theme. Nothing is stored until then.
 */
export function startTheme(): void {
  const stored = readStoredTheme();
  if (stored) return applyTheme(stored);
  const desktop = globalThis.matchMedia?.('(prefers-color-scheme: dark)');
  const follow = (): void => {
    if (!chosen) show(desktop?.matches ? 'dark' : 'light');
  };
  follow();
  desktop?.addEventListener?.('change', follow);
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
