import { describe, expect, it } from 'vitest';
import { clampPct, diskUsedPct } from './disk-use';

describe('diskUsedPct', () => {
  it.each<[string, number, number, number | null]>([
    ['57 GB used of 120 (47.5%) rounds half up', 120, 63, 48],
    ['388 GB used of 476', 476, 88, 82],
    ['an empty disk', 500, 500, 0],
    ['a full disk', 240, 0, 100],
    ['free above total gives a negative use', 100, 130, -30],
    ['negative free gives a use above 100', 100, -20, 120],
    ['a half below zero rounds up, to zero', 200, 201, 0],
    ['a total of 0 has no use', 0, 0, null],
    ['a negative total has no use', -10, 5, null],
  ])('%s', (_case, total_gb, free_gb, expected) => {
    expect(diskUsedPct({ total_gb, free_gb })).toBe(expected);
  });
});

describe('clampPct', () => {
  it.each([
    [48, 48],
    [-30, 0],
    [120, 100],
    [100, 100],
    [0, 0],
    [Number.NaN, 0],
  ])('%d is drawn as %d', (pct, expected) => {
    expect(clampPct(pct)).toBe(expected);
  });
});
