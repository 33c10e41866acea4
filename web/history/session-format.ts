import { roundedMinutes } from '../ui';

const msPerDay = 86_400_000;

/**
 * A session's length: "59s" below a minute, whole minutes (halves up) below an hour,
 * else hours with one decimal (halves up). Rounded in whole seconds, so an exact half
 * never rounds down through binary fractions. A value that is not a number shows "—".
 */
export function formatDuration(seconds: number): string {
  if (!Number.isFinite(seconds)) return '—';
  if (seconds < 60) return `${seconds}s`;
  if (seconds < 3600) return `${roundedMinutes(seconds)}m`;
  // Rounded to whole tenths in integers, so printing one decimal cannot round again.
  const tenths = Math.floor((seconds + 180) / 360);
  return `${(tenths / 10).toFixed(1)}h`;
}

/** The style class of a tool run's return status: 0 ok, 1602 and 3010 warnings, anything else an error. */
export function toolStatusClass(returnStatus: number): 'status-ok' | 'status-warn' | 'status-err' {
  if (returnStatus === 0) return 'status-ok';
  if (returnStatus === 1602 || returnStatus === 3010) return 'status-warn';
  return 'status-err';
}

/** Days, as a fraction, from an ISO 8601 time stamp to `now` (ms since 1970); negative for a future stamp. */
export function daysSince(stamp: string, now: number): number {
  return (now - Date.parse(stamp)) / msPerDay;
}
