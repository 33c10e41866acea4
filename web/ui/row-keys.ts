import type { KeyboardEvent } from 'react';

/**
 * Keys of a selectable table row: Enter or Space pressed on the row itself selects it (Space
 * ticks it instead in a list with check boxes), the up and down arrows move the focus to
 * the row above or below.
 */
export function onRowKey(e: KeyboardEvent<HTMLElement>, select: () => void, tick?: () => void): void {
  const row = e.currentTarget;
  if (e.target !== row) return;
  if (e.key === ' ' && tick) tick();
  else if (e.key === 'Enter' || e.key === ' ') select();
  else if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
    const next = e.key === 'ArrowDown' ? row.nextElementSibling : row.previousElementSibling;
    if (next?.hasAttribute('data-row')) (next as HTMLElement).focus();
  } else return;
  e.preventDefault();
}
