import { defineConfig } from 'vitest/config';

// End-to-end tests: a real browser (or the desktop shell) against the built console.
// One file at a time: each starts its own browser and stand-in, and the machine has 2 cores.
export default defineConfig({
  test: {
    include: ['e2e/**/*.e2e.ts'],
    environment: 'node',
    fileParallelism: false,
    testTimeout: 60_000,
    hookTimeout: 60_000,
    env: { TZ: 'UTC', LANG: 'en_US.UTF-8' },
  },
});
