import '@testing-library/jest-dom/vitest';
import { beforeEach } from 'vitest';

// Remembered settings (section, list layout, sort) must not carry from one test to the next.
// Files that run in the node environment (the REST client's) have no storage.
beforeEach(() => globalThis.localStorage?.clear());
