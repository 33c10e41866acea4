import '@testing-library/jest-dom/vitest';
import { cleanup } from '@testing-library/react';
import { format } from 'node:util';
import { afterEach, beforeEach } from 'vitest';
import { clearNotice } from './ui/notice';

// A console.error or console.warn that a test did not silence itself fails that test:
// React's warnings (an update outside act(...), a missing key) arrive there, and so do
// jsdom's. A test that expects one silences it (`quietRenderErrors()`, or a spy of its own).
const reported: string[] = [];
for (const level of ['error', 'warn'] as const) {
  const write = console[level].bind(console);
  console[level] = (...args: unknown[]): void => {
    reported.push(`console.${level}: ${format(...args)}`);
    write(...args);
  };
}

// jsdom draws no canvas: getContext answers null as it does there, without jsdom's
// "Not implemented" notice on the console. Tests that look at drawing spy on it.
if (typeof HTMLCanvasElement !== 'undefined') {
  HTMLCanvasElement.prototype.getContext = (() => null) as typeof HTMLCanvasElement.prototype.getContext;
}

beforeEach(() => {
  reported.length = 0;
  // Remembered settings (section, list layout, sort) must not carry from one test to the next.
  // Files that run in the node environment (the REST client's) have no storage.
  globalThis.localStorage?.clear();
});

afterEach(() => {
  // Unmount first: clearing the notice store then updates no view that is still shown.
  cleanup();
  clearNotice();
  if (reported.length > 0) throw new Error(`unexpected console output:\n${reported.join('\n')}`);
});
