import { useCallback, useLayoutEffect, useRef } from 'react';

const focusableSelector =
  'a[href], button:not([disabled]), input:not([disabled]), select:not([disabled]), textarea:not([disabled]), [tabindex]:not([tabindex="-1"])';

/** The focusable elements inside `root`, in document order. */
export function focusablesIn(root: Element): HTMLElement[] {
  return Array.from(root.querySelectorAll<HTMLElement>(focusableSelector));
}

/**
 * Where a control sits in a list of rows (elements marked `data-row`): the list, the row's
 * place and the control's place among its row's focusable elements, and the region
 * (`section`, or the view's panel) whose main action (marked `data-main-action`) takes the
 * focus when no row is left.
 */
export interface FocusSpot {
  list: Element;
  index: number;
  slot: number;
  region: Element | null;
}

function rowsOf(list: Element): Element[] {
  return Array.from(list.children).filter((c) => c.hasAttribute('data-row'));
}

/** The spot of `control`, taken before its row goes; null when it is not in a row. */
export function spotOf(control: Element | null): FocusSpot | null {
  const row = control?.closest('[data-row]');
  const list = row?.parentElement;
  if (!control || !row || !list) return null;
  return {
    list,
    index: rowsOf(list).indexOf(row),
    slot: focusablesIn(row).indexOf(control as HTMLElement),
    region: list.closest('section, [role="tabpanel"]'),
  };
}

function focusRow(row: Element, slot: number): boolean {
  const controls = focusablesIn(row);
  const target = controls[slot] ?? controls[0] ?? (row instanceof HTMLElement && row.tabIndex >= 0 ? row : null);
  if (!target) return false;
  target.focus();
  return true;
}

/**
 * Focuses the same control in the row now at the spot's place, else in the row before
 * it, else the region's main action, else the region itself. Returns whether the focus moved.
 */
export function focusSpot(spot: FocusSpot): boolean {
  if (spot.list.isConnected) {
    const rows = rowsOf(spot.list);
    const row = rows[Math.min(spot.index, rows.length - 1)];
    if (row && focusRow(row, spot.slot)) return true;
  }
  const region = spot.region;
  if (!region?.isConnected) return false;
  const main = region.querySelector<HTMLElement>('[data-main-action]');
  if (main && !main.matches(':disabled')) {
    main.focus();
    return true;
  }
  if (region instanceof HTMLElement) {
    if (!region.hasAttribute('tabindex')) region.setAttribute('tabindex', '-1');
    region.focus();
    return true;
  }
  return false;
}

/** Focus work: true when done, false to try again after the next render. */
export type FocusWork = () => boolean;

/**
 * Runs a piece of focus work once this component's next render is on screen: the row a
 * removal leaves, the control that takes a pressed one's place (tried again after each
 * render until it is there, for an answer that comes later). Work is dropped when the
 * technician has moved the focus elsewhere in the meantime.
 */
export function useAfterRender(): (work: FocusWork) => void {
  const pending = useRef<{ work: FocusWork; from: Element | null } | null>(null);
  useLayoutEffect(() => {
    const job = pending.current;
    if (!job) return;
    const now = document.activeElement;
    const moved = now !== null && now !== document.body && now !== job.from && now.isConnected;
    if (moved || job.work()) pending.current = null;
  });
  return useCallback((work: FocusWork) => {
    pending.current = { work, from: document.activeElement };
  }, []);
}
