import '@testing-library/jest-dom/vitest';
import { beforeEach } from 'vitest';

// Remembered settings (section, list layout, sort) must not carry from one test to the next.
beforeEach(() => localStorage.clear());
