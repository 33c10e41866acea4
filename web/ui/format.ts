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

/** Made on first use, then the same one for every call. */
function once<T>(make: () => T): () => T {
  let made: T | undefined;
  return () => (made ??= make());
}

// Every Date#toLocale*String call makes the engine build a whole date formatter, tens of
// kilobytes outside the script heap that only a later full collection frees: a table of
// dates cost the web process megabytes per render and its memory climbed all day. One
// formatter per form serves every call, with the locale and time zone the page started
// with, as those calls use.
const dateAndTime = once(
  () =>
    new Intl.DateTimeFormat(undefined, {
      year: 'numeric',
      month: 'numeric',
      day: 'numeric',
      hour: 'numeric',
      minute: 'numeric',
      second: 'numeric',
    }),
);
const dateOnly = once(() => new Intl.DateTimeFormat());
const timeToTheMinute = once(() => new Intl.DateTimeFormat([], { hour: '2-digit', minute: '2-digit' }));

/**
 * A time and its day half ("PM") kept on one line: engines that join them with a plain
 * space get a no-break space there.
 */
export function keepDayHalfWithTime(text: string): string {
  return text.replace(/(\d) (?=\p{L})/gu, '$1\u00a0');
}

/** A time stamp as a local date and time in the user's locale; an unreadable one as written. */
export function formatLocalDateTime(text: string): string {
  const time = readableTime(text);
  return time ? keepDayHalfWithTime(dateAndTime().format(time)) : text;
}

/** A time stamp as a local date in the user's locale; an unreadable one as written. */
export function formatLocalDate(text: string): string {
  const time = readableTime(text);
  return time ? dateOnly().format(time) : text;
}

/** A moment (ms) as a local time of day in the user's locale, to the minute. */
export function formatLocalTime(ms: number): string {
  return timeToTheMinute().format(ms);
}
