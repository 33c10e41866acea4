import { memo, useMemo, useRef, type ReactNode } from 'react';
import { renderAllLimit, useRowWindow, type RowGeometry } from './use-row-window';

export interface TableColumn<T> {
  key: string;
  header: ReactNode;
  cell: (row: T) => ReactNode;
  className?: string;
  /** The column's width once only the rows in view are drawn (the layout is fixed then). */
  width?: string;
}

export interface DataTableProps<T> {
  /** The table's accessible name. */
  label?: string;
  columns: readonly TableColumn<T>[];
  rows: readonly T[];
  /**
   * A row's key; a key seen before in the list, or an empty one, gets the row's place
   * added, so repeated ids from a server still give one row each. Keep it the same
   * function from render to render for long lists.
   */
  rowKey: (row: T) => string;
  /**
   * Shown in one row across all columns when there are no rows and nothing is loading;
   * without it an empty table shows its header row alone.
   */
  empty?: ReactNode;
  loading?: boolean;
  selectedKey?: string;
  onRowClick?: (row: T) => void;
  /** Extra style classes of a row, such as `dimmed` for a row drawn at half opacity. */
  rowClassName?: (row: T) => string | undefined;
  onRowDoubleClick?: (row: T) => void;
  /** Draw only the rows in view once the list is long. */
  windowed?: boolean;
  className?: string;
}

/** The empty-state row of a table: one muted cell across all its columns. */
export function EmptyRow({ columns, children }: { columns: number; children: ReactNode }): JSX.Element {
  return (
    <tr>
      <td colSpan={columns} className="muted">
        {children}
      </td>
    </tr>
  );
}

/** Blank space standing in for rows that are not drawn; nothing when there is none. */
export function WindowSpacer({ height, columns }: { height: number; columns: number }): JSX.Element | null {
  if (height <= 0) return null;
  return (
    <tr aria-hidden="true" style={{ height, background: 'transparent' }}>
      <td colSpan={columns} style={{ padding: 0, border: 0 }} />
    </tr>
  );
}

interface DataRowProps<T> {
  row: T;
  columns: readonly TableColumn<T>[];
  selected: boolean;
  extraClass?: string;
  onRowClick?: (row: T) => void;
  onRowDoubleClick?: (row: T) => void;
}

function DataRowInner<T>({
  row,
  columns,
  selected,
  extraClass,
  onRowClick,
  onRowDoubleClick,
}: DataRowProps<T>): JSX.Element {
  const classes = [selected ? 'selected' : '', extraClass ?? ''].filter(Boolean).join(' ');
  return (
    <tr
      data-row=""
      className={classes === '' ? undefined : classes}
      style={onRowClick || onRowDoubleClick ? { cursor: 'pointer' } : undefined}
      onClick={onRowClick ? () => onRowClick(row) : undefined}
      onDoubleClick={onRowDoubleClick ? () => onRowDoubleClick(row) : undefined}
    >
      {columns.map((c) => (
        <td key={c.key} className={c.className}>
          {c.cell(row)}
        </td>
      ))}
    </tr>
  );
}

// A row draws again only when its record, the columns, its selection or its handler change.
const DataRow = memo(DataRowInner) as typeof DataRowInner;

/** Keys for the rows, unique within the list: a repeated or empty key gets the row's place appended. */
export function uniqueRowKeys<T>(rows: readonly T[], rowKey: (row: T) => string): string[] {
  const seen = new Set<string>();
  return rows.map((row, i) => {
    let key = rowKey(row);
    if (key === '' || seen.has(key)) key = `${key}\u0000${i}`;
    seen.add(key);
    return key;
  });
}

/** A table row's height before any is measured. */
export const rowEstimate: RowGeometry = { rowHeight: 41, perRow: 1 };

/** The height of a table body's first drawn row. */
export function measureRows(body: HTMLElement): RowGeometry | null {
  const row = body.querySelector('tr[data-row]');
  return row ? { rowHeight: row.getBoundingClientRect().height, perRow: 1 } : null;
}

/**
 * A `grid` table: a header row, one row per item, and the empty-state row. Long text in a
 * cell wraps anywhere (the style sheet's rule), so no value pushes a row's actions out of view.
 */
export function DataTable<T>(props: DataTableProps<T>): JSX.Element {
  const {
    label,
    columns,
    rows,
    rowKey,
    empty,
    loading = false,
    selectedKey,
    onRowClick,
    onRowDoubleClick,
    rowClassName,
    windowed = false,
    className = 'grid',
  } = props;
  const body = useRef<HTMLTableSectionElement>(null);
  const win = useRowWindow(windowed ? rows.length : 0, body, measureRows, rowEstimate);
  const keys = useMemo(() => uniqueRowKeys(rows, rowKey), [rows, rowKey]);
  const first = windowed ? win.start : 0;
  const drawn = windowed ? rows.slice(win.start, win.end) : rows;
  const fixed = windowed && rows.length > renderAllLimit;

  return (
    <table className={className} aria-label={label} style={fixed ? { tableLayout: 'fixed' } : undefined}>
      {fixed && (
        <colgroup>
          {columns.map((c) => (
            <col key={c.key} style={c.width ? { width: c.width } : undefined} />
          ))}
        </colgroup>
      )}
      <thead>
        <tr>
          {columns.map((c) => (
            <th key={c.key}>{c.header}</th>
          ))}
        </tr>
      </thead>
      <tbody ref={body}>
        {windowed && <WindowSpacer height={win.beforePx} columns={columns.length} />}
        {drawn.map((row, i) => {
          const key = keys[first + i];
          return (
            <DataRow
              key={key}
              row={row}
              columns={columns}
              selected={selectedKey !== undefined && key === selectedKey}
              extraClass={rowClassName?.(row)}
              onRowClick={onRowClick}
              onRowDoubleClick={onRowDoubleClick}
            />
          );
        })}
        {windowed && <WindowSpacer height={win.afterPx} columns={columns.length} />}
        {rows.length === 0 && !loading && empty !== undefined && <EmptyRow columns={columns.length}>{empty}</EmptyRow>}
      </tbody>
    </table>
  );
}
