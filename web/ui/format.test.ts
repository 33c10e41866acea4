import { describe, expect, it, vi } from 'vitest';
import { countLabel, formatLocalDate, formatLocalDateTime, roundedMinutes } from './format';

describe('formats', () => {
  it.each<[string, string, string]>([
    ['one is singular', countLabel(1, 'account'), '1 account'],
    ['zero is plural', countLabel(0, 'account'), '0 accounts'],
    ['many are plural', countLabel(12, 'endpoint'), '12 endpoints'],
    ['an irregular plural', countLabel(2, 'entry', 'entries'), '2 entries'],
    ['thousands grouped as the locale writes them', countLabel(10000, 'endpoint'), '10,000 endpoints'],
    [
      'a readable time in the locale',
      formatLocalDateTime('2026-09-20T08:05:00Z').replace(/\u00a0/g, ' '),
      new Date('2026-09-20T08:05:00Z').toLocaleString(),
    ],
    [
      'a readable date in the locale',
      formatLocalDate('2026-09-20T08:05:00Z'),
      new Date('2026-09-20T08:05:00Z').toLocaleDateString(),
    ],
    ['an unreadable time as written', formatLocalDateTime('yesterday-ish'), 'yesterday-ish'],
    ['an unreadable date as written', formatLocalDate(''), ''],
  ])('%s', (_case, actual, expected) => {
    expect(actual).toBe(expected);
  });

  it('keeps a time and its day half together where the locale joins them with a plain space', () => {
    const spy = vi.spyOn(Date.prototype, 'toLocaleString').mockReturnValue('9/10/2026, 2:22:04 PM');
    expect(formatLocalDateTime('2026-09-10T14:22:04Z')).toBe('9/10/2026, 2:22:04\u00a0PM');
    spy.mockRestore();
  });

  it.each<[number, number]>([
    [0, 0],
    [29, 0],
    [30, 1],
    [59, 1],
    [60, 1],
    [89, 1],
    [90, 2],
    [150, 3],
    [3570, 60],
    [3599, 60],
    [89.5, 1],
    [90.5, 2],
  ])('%s seconds are %s minutes', (seconds, minutes) => {
    expect(roundedMinutes(seconds)).toBe(minutes);
  });
});
