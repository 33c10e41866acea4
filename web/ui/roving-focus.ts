import type { KeyboardEvent } from 'react';

export type Orientation = 'horizontal' | 'vertical';

const steps: Readonly<Record<Orientation, Readonly<Record<string, number>>>> = {
  horizontal: { ArrowRight: 1, ArrowLeft: -1 },
  vertical: { ArrowDown: 1, ArrowUp: -1 },
};

/**
 * Where a key moves the focus in a row of `count` items from `index`: arrows step and wrap
 * around, Home and End go to the ends; any other key gives null.
 */
export function rovingTarget(key: string, index: number, count: number, orientation: Orientation): number | null {
  if (count === 0) return null;
  if (key === 'Home') return 0;
  if (key === 'End') return count - 1;
  const step = steps[orientation][key];
  if (step === undefined) return null;
  return (((index + step) % count) + count) % count;
}

/**
 * Key handler for a tab list: moves the focus to the tab the key points at and reports
 * its position among the list's tabs, so the list can select it.
 */
export function handleTabListKey(
  e: KeyboardEvent<HTMLElement>,
  orientation: Orientation,
  onMove: (index: number) => void,
): void {
  const tabs = Array.from(e.currentTarget.querySelectorAll<HTMLElement>('[role="tab"]'));
  const current = tabs.findIndex((t) => t === e.target);
  if (current < 0) return;
  const next = rovingTarget(e.key, current, tabs.length, orientation);
  if (next === null) return;
  e.preventDefault();
  tabs[next].focus();
  onMove(next);
}
