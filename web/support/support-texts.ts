/** Whole minutes of a span of seconds, halves rounding up. */
function roundedMinutes(seconds: number): number {
  return Math.floor(seconds / 60 + 0.5);
}

/** How long a customer has waited: seconds under a minute, whole minutes from there on. */
export function waitingText(seconds: number): string {
  return seconds < 60 ? `${seconds}s` : `${roundedMinutes(seconds)}m`;
}

/** How long a support session has run, in whole minutes, also under a minute. */
export function durationText(seconds: number): string {
  return `${roundedMinutes(seconds)}m`;
}
