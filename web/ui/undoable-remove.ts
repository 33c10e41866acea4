import { useCallback } from 'react';
import { focusSpot, spotOf, useAfterRender } from './focus-spot';
import { showNotice } from './notice';

type Change<T> = (list: readonly T[]) => readonly T[];

/**
 * `item` put back at `index` (or at the end, when the list has grown shorter), unless an
 * item with its key is there already: an Undo pressed twice brings back one row.
 */
export function restoreAt<T>(list: readonly T[], item: T, index: number, keyOf: (item: T) => string): readonly T[] {
  const key = keyOf(item);
  if (list.some((other) => keyOf(other) === key)) return list;
  const at = Math.max(0, Math.min(index, list.length));
  return [...list.slice(0, at), item, ...list.slice(at)];
}

/**
 * Removal that acts at once and can be undone: the row goes, the focus moves to the same
 * control in the next row (or the previous one, or the list's main action), and the notice
 * "<what> removed · Undo" brings the row back where it was, with the focus on it again.
 * `apply` changes the latest list (a state setter will do).
 */
export function useUndoableRemove<T>(
  apply: (change: Change<T>) => void,
  keyOf: (item: T) => string,
): (item: T, index: number, what: string, control: Element | null) => void {
  const after = useAfterRender();
  return useCallback(
    (item, index, what, control) => {
      const key = keyOf(item);
      const spot = spotOf(control);
      const refocus = (): void => {
        if (spot) after(() => focusSpot(spot));
      };
      apply((list) => list.filter((other) => keyOf(other) !== key));
      refocus();
      showNotice(`${what} removed`, {
        label: 'Undo',
        run: () => {
          apply((list) => restoreAt(list, item, index, keyOf));
          refocus();
        },
      });
    },
    [apply, keyOf, after],
  );
}
