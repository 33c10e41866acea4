import { readStoredChoice, writeStored } from '../ui/local-store';

export const scalingChoices = ['75%', '90%', '100%', '110%', '125%', '150%'] as const;
export type Scaling = (typeof scalingChoices)[number];

export const scalingStorageKey = 'rookvale_scaling';

/** The scaling chosen on this device; 100% when none is stored, or an unknown one. */
export function storedScaling(): Scaling {
  return readStoredChoice(scalingStorageKey, scalingChoices, '100%');
}

/** Scales the console: every size given in rem follows the root font size. */
export function showScaling(scaling: Scaling): void {
  document.documentElement.style.fontSize = scaling === '100%' ? '' : scaling;
}

/** A choice: shown and remembered. */
export function applyScaling(scaling: Scaling): void {
  showScaling(scaling);
  writeStored(scalingStorageKey, scaling);
}
