import { afterEach, describe, expect, it, vi } from 'vitest';
import { restoreToken } from './start-up';

const original = Object.getOwnPropertyDescriptor(window, 'sessionStorage');
afterEach(() => {
  if (original) Object.defineProperty(window, 'sessionStorage', original);
});

function installSessionStorage(getItem: () => string | null, missing = false): void {
  Object.defineProperty(window, 'sessionStorage', {
    configurable: true,
    get: () => (missing ? undefined : { getItem, setItem: vi.fn() }),
  });
}

const refuse = (): never => {
  throw new DOMException('denied', 'SecurityError');
};

describe('restoreToken', () => {
  it.each<[string, () => string | null, boolean, string | undefined]>([
    ['a stored token', () => 'tok-123', false, 'tok-123'],
    ['an empty value', () => '', false, undefined],
    ['an absent key', () => null, false, undefined],
    ['a refused read', refuse, false, undefined],
    ['no session storage', () => 'tok', true, undefined],
  ])('with %s sets token %j', (_case, getItem, missing, expected) => {
    installSessionStorage(getItem, missing);
    const client = { setToken: vi.fn() };
    restoreToken(client);
    if (expected === undefined) expect(client.setToken).not.toHaveBeenCalled();
    else expect(client.setToken).toHaveBeenCalledExactlyOnceWith(expected);
  });

  it('never writes the key', () => {
    const setItem = vi.fn();
    Object.defineProperty(window, 'sessionStorage', {
      configurable: true,
      get: () => ({ getItem: () => null, setItem }),
    });
    restoreToken({ setToken: vi.fn() });
    expect(setItem).not.toHaveBeenCalled();
  });

  it('reaching a refusing sessionStorage does not throw', () => {
    Object.defineProperty(window, 'sessionStorage', { configurable: true, get: refuse });
    const client = { setToken: vi.fn() };
    expect(() => restoreToken(client)).not.toThrow();
    expect(client.setToken).not.toHaveBeenCalled();
  });
});
