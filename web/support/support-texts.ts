import { roundedMinutes } from '../ui';

/** How long a customer has waited: seconds under a minute, whole minutes from there on. */
export function waitingText(seconds: number): string {
  return seconds < 60 ? `${seconds}s` : `${roundedMinutes(seconds)}m`;
}

/** How long a support session has run, in whole minutes, also under a minute. */
export function durationText(seconds: number): string {
  return `${roundedMinutes(seconds)}m`;
}
