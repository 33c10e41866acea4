import { describe, expect, it } from 'vitest';
import { meanHeight, rowSpan, rowWindow, type RowGeometry } from './row-window';

// The items a viewport shows, without overscan unless given: [first, last] drawn, or null for none.
function shown(count: number, geometry: RowGeometry, offset: number, height: number, overscan = 0) {
  const w = rowWindow(count, geometry, rowSpan(geometry.rowHeight, offset, height, overscan));
  return { items: w.end > w.start ? [w.start, w.end - 1] : null, beforePx: w.beforePx, afterPx: w.afterPx };
}

const row40: RowGeometry = { rowHeight: 40, perRow: 1 };

describe('the rows a viewport shows', () => {
  it.each([
    ['the top of the list', 1000, 0, 400, [0, 9], 0, 39_600],
    ['a row cut at the top and at the bottom', 1000, 20, 400, [0, 10], 0, 39_560],
    ['scrolled to row 100', 1000, 4000, 400, [100, 109], 4000, 35_600],
    ['the list starting lower down the viewport', 1000, -200, 400, [0, 4], 0, 39_800],
    ['the list below the viewport', 1000, -500, 400, null, 0, 40_000],
    ['the last rows', 1000, 39_600, 400, [990, 999], 39_600, 0],
    ['past the end', 1000, 50_000, 400, null, 40_000, 0],
    ['a list shorter than the viewport', 5, 0, 400, [0, 4], 0, 0],
    ['no rows', 0, 0, 400, null, 0, 0],
    ['no rows, scrolled', 0, 300, 400, null, 0, 0],
  ])('%s', (_case, count, offset, height, items, beforePx, afterPx) => {
    expect(shown(count, row40, offset, height)).toEqual({ items, beforePx, afterPx });
  });

  it.each([
    ['at the top, only after', 1000, 0, [0, 14]],
    ['in the middle, both ways', 1000, 4000, [95, 114]],
    ['at the end, only before', 1000, 39_600, [985, 999]],
    ['a short list, all of it', 8, 0, [0, 7]],
  ])('overscan of 5 rows: %s', (_case, count, offset, items) => {
    expect(shown(count, row40, offset, 400, 5).items).toEqual(items);
  });

  it.each([
    ['three tiles a row, at the top', 100, 0, [0, 5]],
    ['three tiles a row, scrolled two rows', 100, 400, [6, 11]],
    ['the last row a third full', 100, 6400, [96, 99]],
  ])('tiles: %s', (_case, count, offset, items) => {
    // Rows of 200 px in a 300 px viewport: two rows cut or whole.
    expect(shown(count, { rowHeight: 200, perRow: 3 }, offset, 300).items).toEqual(items);
  });

  it('rows of uneven height stand in by their mean height', () => {
    const rowHeight = meanHeight([30, 90, 30, 50]);
    expect(rowHeight).toBe(50);
    // 400 px scrolled at 50 px a row is row 8; a 200 px viewport shows four rows.
    expect(shown(500, { rowHeight: rowHeight ?? 0, perRow: 1 }, 400, 200)).toEqual({
      items: [8, 11],
      beforePx: 400,
      afterPx: 24_400,
    });
  });

  it.each([
    ['nothing drawn', [], null],
    ['drawn rows of no height (not laid out)', [0, 0], null],
    ['one row', [41], 41],
    ['a fractional mean', [40, 41], 40.5],
  ])('the mean height of %s', (_case, heights, mean) => {
    expect(meanHeight(heights)).toBe(mean);
  });
});
