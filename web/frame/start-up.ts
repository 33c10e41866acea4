import type { ApiClient } from '../api';

export const tokenStorageKey = 'rookvale_token';

/**
 * Gives the client the token held in session storage, if any. The console only reads the
 * key; an absent or empty value, or a refused storage, leaves the client without a token.
 */
export function restoreToken(client: Pick<ApiClient, 'setToken'>): void {
  let token: string | null;
  try {
    token = globalThis.sessionStorage?.getItem(tokenStorageKey) ?? null;
  } catch {
    return;
  }
  if (token) client.setToken(token);
}
