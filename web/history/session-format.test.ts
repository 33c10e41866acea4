import { describe, expect, it } from 'vitest';
import { daysSince, formatDuration, toolStatusClass } from './session-format';

describe('formatDuration', () => {
  it.each([
    [0, '0s'],
    [59, '59s'],
    [60, '1m'],
    [89, '1m'],
    [90, '2m'],
    [842, '14m'],
    [1930, '32m'],
    [3569, '59m'],
    [3570, '60m'],
    [3599, '60m'],
    [3600, '1.0h'],
    [3779, '1.0h'],
    // 1.05 h and 1.15 h are exact halves in seconds; a binary fraction would round one of them down.
    [3780, '1.1h'],
    [4140, '1.2h'],
    [27600, '7.7h'],
    [35999, '10.0h'],
    [360000, '100.0h'],
  ])('%d seconds read %s', (seconds, expected) => {
    expect(formatDuration(seconds)).toBe(expected);
  });

  it.each([Number.NaN, Number.POSITIVE_INFINITY])('%d reads as an absent value', (seconds) => {
    expect(formatDuration(seconds)).toBe('—');
  });
});

describe('toolStatusClass', () => {
  it.each([
    [0, 'status-ok'],
    [1602, 'status-warn'],
    [3010, 'status-warn'],
    [2, 'status-err'],
    [1, 'status-err'],
    [-1, 'status-err'],
    [1603, 'status-err'],
  ])('status %d is %s', (status, expected) => {
    expect(toolStatusClass(status)).toBe(expected);
  });
});

describe('daysSince', () => {
  const now = Date.parse('2026-09-20T12:00:00Z');
  it.each([
    ['the same instant', '2026-09-20T12:00:00Z', 0],
    ['one day before', '2026-09-19T12:00:00Z', 1],
    ['a fraction, not rounded', '2026-09-20T00:00:00Z', 0.5],
    ['45 days before', '2026-08-06T12:00:00Z', 45],
    ['a future start is a negative age', '2026-09-22T12:00:00Z', -2],
    ['another zone offset', '2026-09-20T14:00:00+02:00', 0],
  ])('%s', (_case, stamp, expected) => {
    expect(daysSince(stamp, now)).toBe(expected);
  });

  it('an unreadable stamp has no age', () => {
    expect(daysSince('yesterday', now)).toBeNaN();
  });
});
