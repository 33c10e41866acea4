import type { Disk } from '../demo';

/**
 * Used share of a disk in whole per cent, halves rounded up; may fall outside 0..100
 * when the figures disagree. Null when the total is not a positive number.
 */
export function diskUsedPct(disk: Pick<Disk, 'total_gb' | 'free_gb'>): number | null {
  const { total_gb: total, free_gb: free } = disk;
  if (!(total > 0) || !Number.isFinite(total) || !Number.isFinite(free)) return null;
  return Math.floor(((total - free) * 100) / total + 0.5);
}

/** A percentage held to 0..100; anything that is not a number gives 0. */
export function clampPct(pct: number): number {
  if (Number.isNaN(pct)) return 0;
  return Math.min(100, Math.max(0, pct));
}
