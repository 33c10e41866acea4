/** "1 account", "10,000 accounts": the number in the user's locale, the singular form for exactly one. */
export function countLabel(count: number, singular: string, plural = `${singular}s`): string {
  return `${count.toLocaleString()} ${count === 1 ? singular : plural}`;
}

/** Seconds as whole minutes, rounded to the nearest with halves up (89 → 1, 90 → 2). */
export function roundedMinutes(seconds: number): number {
  // Whole seconds stay in integer arithmetic, so a half can never round down.
  return Number.isInteger(seconds) ? Math.floor((seconds + 30) / 60) : Math.floor(seconds / 60 + 0.5);
}

function readableTime(text: string): Date | null {
  const time = new Date(text);
  return Number.isNaN(time.getTime()) ? null : time;
}

/**
 * A time stamp as a local date and time in the user's locale; an unreadable one as written.
 * The time keeps its "PM" on its line: engines that join them with a plain space get a
 * no-break space there.
 */
export function formatLocalDateTime(text: string): string {
  return (
    readableTime(text)
      ?.toLocaleString()
      .replace(/(\d) (?=\p{L})/gu, '$1\u00a0') ?? text
  );
}

/** A time stamp as a local date in the user's locale; an unreadable one as written. */
export function formatLocalDate(text: string): string {
  return readableTime(text)?.toLocaleDateString() ?? text;
}

/** A moment (ms) as a local time of day in the user's locale, to the minute. */
export function formatLocalTime(ms: number): string {
  return new Date(ms).toLocaleTimeString([], { hour: '2-digit', minute: '2-digit' });
}
