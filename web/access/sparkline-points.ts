/**
 * The polyline points of a series in the 220 by 40 view box: x from 2 to 218, y from 38
 * (value 0) up to 2 (the largest value, or 1 when all are smaller).
 */
export function sparklinePoints(series: readonly number[]): string {
  const n = series.length;
  const max = Math.max(1, ...series);
  return series
    .map((value, i) => {
      const x = n > 1 ? 2 + (i * 216) / (n - 1) : 2;
      const y = 38 - (value / max) * 36;
      return `${x},${y}`;
    })
    .join(' ');
}
