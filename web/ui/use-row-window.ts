import { useLayoutEffect, useState, type RefObject } from 'react';
import {
  overscanRows,
  renderAllLimit,
  rowSpan,
  rowWindow,
  type RowGeometry,
  type RowSpan,
  type RowWindow,
} from './row-window';

/**
 * Which items of a long list fall within the viewport. `container` holds the list and
 * starts where its first row would be; `measure` reads the geometry from the drawn items
 * (null until there are some). The list may scroll with any ancestor or the page.
 */
export function useRowWindow(
  count: number,
  container: RefObject<HTMLElement>,
  measure: (el: HTMLElement) => RowGeometry | null,
  fallback: RowGeometry,
): RowWindow {
  const whole = count <= renderAllLimit;
  const [span, setSpan] = useState<RowSpan & RowGeometry>({ ...fallback, fromRow: 0, toRow: 2 * overscanRows });

  useLayoutEffect(() => {
    const el = container.current;
    if (whole || !el) return;
    let frame = 0;
    const update = (): void => {
      frame = 0;
      const geometry = measure(el) ?? fallback;
      const rowHeight = geometry.rowHeight > 0 ? geometry.rowHeight : fallback.rowHeight;
      const perRow = Math.max(1, geometry.perRow);
      const top = el.getBoundingClientRect().top;
      const viewport = window.innerHeight || document.documentElement.clientHeight;
      const { fromRow, toRow } = rowSpan(rowHeight, -top, viewport);
      setSpan((s) =>
        s.fromRow === fromRow && s.toRow === toRow && s.rowHeight === rowHeight && s.perRow === perRow
          ? s
          : { rowHeight, perRow, fromRow, toRow },
      );
    };
    const schedule = (): void => {
      if (!frame) frame = requestAnimationFrame(update);
    };
    update();
    // Once rows are drawn, measure them instead of the estimate.
    schedule();
    document.addEventListener('scroll', schedule, { capture: true, passive: true });
    window.addEventListener('resize', schedule);
    return () => {
      document.removeEventListener('scroll', schedule, { capture: true });
      window.removeEventListener('resize', schedule);
      if (frame) cancelAnimationFrame(frame);
    };
    // measure and fallback are fixed per list kind; a new count re-measures.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [whole, count, container]);

  if (whole) return { start: 0, end: count, beforePx: 0, afterPx: 0 };
  return rowWindow(count, span, span);
}
