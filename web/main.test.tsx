import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { act, screen } from '@testing-library/react';

beforeEach(() => {
  vi.resetModules();
  sessionStorage.clear();
  localStorage.clear();
  document.documentElement.removeAttribute('data-theme');
  document.body.innerHTML = '<div id="root"></div>';
});
afterEach(() => {
  document.body.innerHTML = '';
});

async function startConsole(): Promise<string | null> {
  await act(async () => {
    await import('./main');
  });
  const { api } = await import('./api');
  return api.getToken();
}

describe('start-up', () => {
  it.each([
    ['a stored token', 'tok-1', 'tok-1'],
    ['an empty stored token', '', null],
    ['no stored token', undefined, null],
  ])('with %s the client holds %j', async (_case, stored, expected) => {
    if (stored !== undefined) sessionStorage.setItem('rookvale_token', stored);
    expect(await startConsole()).toBe(expected);
  });

  it.each([
    ['dark', 'dark', 'Light mode'],
    ['light', 'light', 'Dark mode'],
    ['Dark', 'light', 'Dark mode'],
    [undefined, 'light', 'Dark mode'],
  ])('stored theme %j opens %s (a light desktop) and the top bar offers %s', async (stored, theme, buttonText) => {
    if (stored !== undefined) localStorage.setItem('rookvale_theme', stored);
    await startConsole();
    expect(document.documentElement).toHaveAttribute('data-theme', theme);
    // Only a choice is stored: without one the console keeps following the desktop.
    expect(localStorage.getItem('rookvale_theme')).toBe(stored ?? null);
    expect(screen.getByRole('button', { name: /mode$/ })).toHaveTextContent(buttonText);
  });

  it('mounts the frame with Access selected', async () => {
    await startConsole();
    expect(screen.getByRole('heading', { level: 2 })).toHaveTextContent('Access');
    expect(document.querySelector('.rail-item[aria-current="true"]')).toHaveAttribute('title', 'Access');
  });

  it('starts light and without a token when both storages refuse access', async () => {
    const refuse = (): never => {
      throw new DOMException('denied', 'SecurityError');
    };
    vi.spyOn(Storage.prototype, 'getItem').mockImplementation(refuse);
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(refuse);
    try {
      expect(await startConsole()).toBeNull();
      expect(document.documentElement).toHaveAttribute('data-theme', 'light');
      expect(screen.getByRole('heading', { level: 2 })).toHaveTextContent('Access');
    } finally {
      vi.restoreAllMocks();
    }
  });
});
