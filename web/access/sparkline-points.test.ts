import { describe, expect, it } from 'vitest';
import { sparklinePoints } from './sparkline-points';

const parse = (points: string): [number, number][] =>
  points === '' ? [] : points.split(' ').map((p) => p.split(',').map(Number) as [number, number]);

describe('sparklinePoints', () => {
  it.each<[string, number[], string]>([
    ['no values draw nothing', [], ''],
    ['one value is a single point at x 2', [5], '2,2'],
    ['one zero lies on the bottom line', [0], '2,38'],
    ['two values span the box', [0, 10], '2,38 218,2'],
    ['values below 1 scale against 1', [0.5, 1], '2,20 218,2'],
    ['an all-zero series is flat at y 38', [0, 0, 0], '2,38 110,38 218,38'],
  ])('%s', (_case, series, expected) => {
    expect(sparklinePoints(series)).toBe(expected);
  });

  it('places twelve values at x = 2 + i × 216/11, the largest at y 2', () => {
    const series = [22, 31, 28, 44, 51, 38, 42, 35, 30, 47, 55, 40];
    const points = parse(sparklinePoints(series));
    expect(points).toHaveLength(12);
    points.forEach(([x, y], i) => {
      expect(x).toBeCloseTo(2 + (i * 216) / 11, 10);
      expect(y).toBeCloseTo(38 - (series[i] / 55) * 36, 10);
    });
    expect(points[0][0]).toBe(2);
    expect(points[11][0]).toBe(218);
    expect(points[10][1]).toBe(2);
  });

  it('writes numbers in their shortest decimal form', () => {
    expect(sparklinePoints([0, 5, 10, 20, 40])).toBe('2,38 56,33.5 110,29 164,20 218,2');
  });
});
