import { afterEach, beforeEach, vi } from 'vitest';

/**
 * For tests of views that throw on purpose: React's development build reports each caught
 * render error on the console and as a window error event, which jsdom prints; both are
 * silenced while each test of the calling file runs.
 */
export function quietRenderErrors(): void {
  const swallow = (event: ErrorEvent): void => event.preventDefault();
  beforeEach(() => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    window.addEventListener('error', swallow);
  });
  afterEach(() => {
    window.removeEventListener('error', swallow);
    vi.restoreAllMocks();
  });
}
