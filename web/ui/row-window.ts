/** Lists up to this long are rendered whole; longer ones only around the viewport. */
export const renderAllLimit = 200;
/** Rows drawn beyond each edge of the viewport, so fast scrolling rarely shows a gap. */
export const overscanRows = 12;

/** The items drawn, and the blank space that stands in for the rows before and after them. */
export interface RowWindow {
  start: number;
  end: number;
  beforePx: number;
  afterPx: number;
}

/** The geometry of a list: the height of one row (gap included) and the items per row. */
export interface RowGeometry {
  rowHeight: number;
  perRow: number;
}

/** A run of rows, `toRow` not included. */
export interface RowSpan {
  fromRow: number;
  toRow: number;
}

/**
 * The rows a viewport `height` pixels tall shows when its top lies `offset` pixels below
 * the list's first row (negative while the list starts lower down the viewport), widened
 * by `overscan` rows each way; rows are `rowHeight` pixels tall.
 */
export function rowSpan(rowHeight: number, offset: number, height: number, overscan = overscanRows): RowSpan {
  const fromRow = Math.max(0, Math.floor(offset / rowHeight) - overscan);
  const toRow = Math.max(fromRow, Math.ceil((offset + height) / rowHeight) + overscan);
  return { fromRow, toRow };
}

/** The items of a list of `count` that a span of rows draws, and the space the others take. */
export function rowWindow(count: number, geometry: RowGeometry, span: RowSpan): RowWindow {
  const rows = Math.ceil(count / geometry.perRow);
  const fromRow = Math.min(span.fromRow, rows);
  const toRow = Math.min(Math.max(span.toRow, fromRow), rows);
  return {
    start: fromRow * geometry.perRow,
    end: Math.min(count, toRow * geometry.perRow),
    beforePx: fromRow * geometry.rowHeight,
    afterPx: (rows - toRow) * geometry.rowHeight,
  };
}

/**
 * The row height that stands in for rows not drawn: the mean height of the drawn ones, so
 * that rows of uneven height (a wrapped cell) still place the rest about right; null when
 * nothing with a height is drawn.
 */
export function meanHeight(heights: readonly number[]): number | null {
  const total = heights.reduce((sum, h) => sum + h, 0);
  return heights.length > 0 && total > 0 ? total / heights.length : null;
}
