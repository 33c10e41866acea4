import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { act, renderHook } from '@testing-library/react';
import { applyTheme, currentTheme, readStoredTheme, toggleTheme, useTheme } from './theme';

type StorageMode = 'working' | 'missing' | 'refuses reads' | 'refuses writes' | 'refuses everything';

/** Replaces window.localStorage by a map-backed store that fails as `mode` says. */
function installStorage(mode: StorageMode, initial: Record<string, string> = {}): Map<string, string> {
  const data = new Map(Object.entries(initial));
  const refuse = (): never => {
    throw new DOMException('The operation is insecure.', 'SecurityError');
  };
  const canRead = mode === 'working' || mode === 'refuses writes';
  const canWrite = mode === 'working' || mode === 'refuses reads';
  const store = {
    getItem: (k: string) => (canRead ? (data.get(k) ?? null) : refuse()),
    setItem: (k: string, v: string) => (canWrite ? void data.set(k, v) : refuse()),
    removeItem: (k: string) => void data.delete(k),
  };
  Object.defineProperty(window, 'localStorage', {
    configurable: true,
    get: () => (mode === 'missing' ? undefined : store),
  });
  return data;
}

const original = Object.getOwnPropertyDescriptor(window, 'localStorage');
beforeEach(() => {
  document.documentElement.removeAttribute('data-theme');
});
afterEach(() => {
  if (original) Object.defineProperty(window, 'localStorage', original);
  vi.restoreAllMocks();
});

describe('readStoredTheme', () => {
  it.each([
    ['dark', 'dark'],
    ['light', 'light'],
    ['Dark', null],
    ['auto', null],
    ['', null],
    [undefined, null],
  ])('stored %j reads as %s', (stored, expected) => {
    installStorage('working', stored === undefined ? {} : { rookvale_theme: stored });
    expect(readStoredTheme()).toBe(expected);
  });

  it.each<StorageMode>(['missing', 'refuses reads', 'refuses everything'])('reads none when storage %s', (mode) => {
    installStorage(mode, { rookvale_theme: 'dark' });
    expect(readStoredTheme()).toBeNull();
  });

  it('reads none when even reaching localStorage throws', () => {
    Object.defineProperty(window, 'localStorage', {
      configurable: true,
      get: () => {
        throw new DOMException('denied', 'SecurityError');
      },
    });
    expect(readStoredTheme()).toBeNull();
  });
});

describe('applyTheme and toggleTheme', () => {
  it.each<[StorageMode, string | undefined]>([
    ['working', 'dark'],
    ['missing', undefined],
    ['refuses reads', 'dark'],
    ['refuses writes', undefined],
    ['refuses everything', undefined],
  ])('with storage %s the theme still shows; stored value %j', (mode, stored) => {
    const data = installStorage(mode);
    applyTheme('dark');
    expect(document.documentElement).toHaveAttribute('data-theme', 'dark');
    expect(currentTheme()).toBe('dark');
    expect(data.get('rookvale_theme')).toBe(stored);
  });

  it('a failing document root does not keep the theme from being stored or in force', () => {
    const data = installStorage('working');
    vi.spyOn(document.documentElement, 'setAttribute').mockImplementation(() => {
      throw new Error('no root');
    });
    applyTheme('dark');
    expect(currentTheme()).toBe('dark');
    expect(data.get('rookvale_theme')).toBe('dark');
  });

  it('toggles between the two themes and returns the one now in force, without storage too', () => {
    installStorage('refuses everything');
    applyTheme('light');
    expect(toggleTheme()).toBe('dark');
    expect(document.documentElement).toHaveAttribute('data-theme', 'dark');
    expect(toggleTheme()).toBe('light');
    expect(currentTheme()).toBe('light');
    expect(document.documentElement).toHaveAttribute('data-theme', 'light');
  });
});

describe('startTheme', () => {
  /** A desktop preference that the test can change; returns the setter. */
  function desktopPrefers(dark: boolean): (dark: boolean) => void {
    const query = { matches: dark, listeners: [] as (() => void)[] };
    vi.stubGlobal('matchMedia', () => ({
      get matches() {
        return query.matches;
      },
      addEventListener: (_: string, l: () => void) => query.listeners.push(l),
    }));
    return (next) => {
      query.matches = next;
      query.listeners.forEach((l) => l());
    };
  }

  async function fresh(): Promise<typeof import('./theme')> {
    vi.resetModules();
    return import('./theme');
  }

  afterEach(() => vi.unstubAllGlobals());

  it.each([
    ['dark', false, 'dark'],
    ['light', true, 'light'],
  ])('a stored %s wins over the desktop (dark %s)', async (stored, dark, expected) => {
    installStorage('working', { rookvale_theme: stored });
    desktopPrefers(dark);
    const theme = await fresh();
    theme.startTheme();
    expect(theme.currentTheme()).toBe(expected);
  });

  it.each([
    [undefined, true, 'dark'],
    [undefined, false, 'light'],
    ['auto', true, 'dark'],
  ])('with %j stored follows the desktop (dark %s) and stores nothing', async (stored, dark, expected) => {
    const data = installStorage('working', stored === undefined ? {} : { rookvale_theme: stored });
    desktopPrefers(dark);
    const theme = await fresh();
    theme.startTheme();
    expect(theme.currentTheme()).toBe(expected);
    expect(document.documentElement).toHaveAttribute('data-theme', expected);
    expect(data.get('rookvale_theme')).toBe(stored);
  });

  it('follows the desktop as it changes until a theme is chosen, then keeps the choice', async () => {
    const data = installStorage('working');
    const change = desktopPrefers(false);
    const theme = await fresh();
    theme.startTheme();
    change(true);
    expect(theme.currentTheme()).toBe('dark');
    theme.toggleTheme();
    change(true);
    expect(theme.currentTheme()).toBe('light');
    expect(data.get('rookvale_theme')).toBe('light');
  });

  it('opens light without a way to ask the desktop', async () => {
    installStorage('working');
    vi.stubGlobal('matchMedia', undefined);
    const theme = await fresh();
    theme.startTheme();
    expect(theme.currentTheme()).toBe('light');
  });
});

describe('useTheme', () => {
  it('every subscriber follows each change at once', () => {
    installStorage('working');
    applyTheme('light');
    const a = renderHook(() => useTheme());
    const b = renderHook(() => useTheme());
    act(() => void toggleTheme());
    expect([a.result.current, b.result.current]).toEqual(['dark', 'dark']);
    act(() => applyTheme('light'));
    expect([a.result.current, b.result.current]).toEqual(['light', 'light']);
  });
});
