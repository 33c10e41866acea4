import { describe, expect, it, vi } from 'vitest';
import {
  countLabel,
  formatLocalDate,
  formatLocalDateTime,
  formatLocalTime,
  keepDayHalfWithTime,
  roundedMinutes,
} from './format';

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

  it.each<[string, string]>([
    ['9/10/2026, 2:22:04 PM', '9/10/2026, 2:22:04\u00a0PM'],
    ['20.9.2026, 14:22:04', '20.9.2026, 14:22:04'],
    ['9/10/2026, 2:22:04\u00a0PM', '9/10/2026, 2:22:04\u00a0PM'],
  ])('keeps a time and its day half together where the locale joins them with a plain space: %s', (text, kept) => {
    expect(keepDayHalfWithTime(text)).toBe(kept);
  });

  it("formats as the engine's own date calls do, with one formatter for every call", () => {
    const moments = ['2026-01-01T00:00:00Z', '2026-09-20T08:05:00Z', '2026-12-31T23:59:59Z', '1999-02-28T12:00:00Z'];
    for (const moment of moments) {
      const time = new Date(moment);
      expect(formatLocalDateTime(moment)).toBe(keepDayHalfWithTime(time.toLocaleString()));
      expect(formatLocalDate(moment)).toBe(time.toLocaleDateString());
      expect(formatLocalTime(time.getTime())).toBe(time.toLocaleTimeString([], { hour: '2-digit', minute: '2-digit' }));
    }
  });

  it('builds one formatter per form however many times it formats', () => {
    const made = vi.spyOn(Intl, 'DateTimeFormat');
    const perCall = (['toLocaleString', 'toLocaleDateString', 'toLocaleTimeString'] as const).map((name) =>
      vi.spyOn(Date.prototype, name),
    );
    for (let day = 1; day <= 28; day++) {
      const moment = `2026-02-${String(day).padStart(2, '0')}T10:00:00Z`;
      formatLocalDateTime(moment);
      formatLocalDate(moment);
      formatLocalTime(Date.parse(moment));
    }
    expect(made.mock.calls.length).toBeLessThanOrEqual(3);
    for (const call of perCall) expect(call).not.toHaveBeenCalled();
    vi.restoreAllMocks();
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
