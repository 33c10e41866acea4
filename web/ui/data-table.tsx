import { memo, useMemo, useRef, type ReactNode } from 'react';
import { activateOnKey } from './activate-key';
import type { CsvCell } from './csv';
import { onRowKey } from './row-keys';
import { meanHeight, renderAllLimit, type RowGeometry } from './row-window';
import { uniqueKeys } from './unique-keys';
import { useRowWindow } from './use-row-window';

export interface TableColumn<T> {
  key: string;
  header: ReactNode;
  cell: (row: T) => ReactNode;
  /** The cell as plain text, for an export of the table; a column without it is left out. */
  text?: (row: T) => CsvCell;
  className?: string;
  /** The column's width once only the rows in view are drawn (the layout is fixed then). */
  width?: string;
  /** The column's order while the list is sorted by it. */
  sorted?: 'ascending' | 'descending';
  /** Makes the header a control that sorts by the column. */
  onSort?: () => void;
}

export interface DataTableProps<T> {
  /** The table's accessible name. */
  label?: string;
  columns: readonly TableColumn<T>[];
  rows: readonly T[];
  /**
   * A row's key; a key seen before among the drawn rows, or an empty one, is numbered
   * (`uniqueKeys`), so repeated ids from a server still give one row each. Keep it the
   * same function from render to render for long lists.
   */
  rowKey: (row: T) => string;
  /**
   * Shown in one row across all columns when there are no rows and nothing is loading;
   * without it an empty table shows its header row alone.
   */
  empty?: ReactNode;
  loading?: boolean;
  selectedKey?: string;
  /** A row click, or Enter or Space on the row (clickable rows are in the Tab order). */
  onRowClick?: (row: T) => void;
  /** Space on a row, in a list whose rows have check boxes: ticks or unticks it. */
  onRowTick?: (row: T) => void;
  /** Extra style classes of a row, such as `dimmed` for a row drawn faded (in the muted colour). */
  rowClassName?: (row: T) => string | undefined;
  onRowDoubleClick?: (row: T) => void;
  /**
   * Draw only the rows in view once the list is long; the table then tells assistive
   * technology the whole number of rows and each drawn row's place.
   */
  windowed?: boolean;
  className?: string;
}

/** The empty-state row of a table: one muted cell, drawn across the table's whole width. */
function EmptyRow({ children }: { children: ReactNode }): JSX.Element {
  return (
    <div role="row" className="grid-empty">
      <div role="cell" className="muted">
        {children}
      </div>
    </div>
  );
}

/** Blank space standing in for rows that are not drawn; nothing when there is none. */
function WindowSpacer({ height }: { height: number }): JSX.Element | null {
  if (height <= 0) return null;
  return (
    <div aria-hidden="true" className="grid-row window-spacer" style={{ height }}>
      <div className="grid-td" />
    </div>
  );
}

function HeaderCell<T>({ column }: { column: TableColumn<T> }): JSX.Element {
  const { sorted, onSort } = column;
  return (
    <div
      role="columnheader"
      className={onSort ? 'grid-th sortable' : 'grid-th'}
      tabIndex={onSort ? 0 : undefined}
      aria-sort={onSort ? sorted : undefined}
      onClick={onSort}
      onKeyDown={onSort ? activateOnKey(onSort) : undefined}
    >
      {column.header}
      {onSort && (sorted === 'ascending' ? ' ▲' : sorted ? ' ▼' : '')}
    </div>
  );
}

/**
 * A cell's value. Words wrap between them; a token (no blank) never breaks but ends in an
 * ellipsis where its column is too narrow, its whole value in the tooltip; only a word too
 * long for any cell (over 40 characters) breaks anywhere.
 */
export function CellText({ value }: { value: ReactNode }): ReactNode {
  if (typeof value !== 'string' || value === '') return value;
  const kind = !/\s/.test(value) ? ' token' : /\S{41}/.test(value) ? ' long' : '';
  return (
    <span className={`cell-text${kind}`} title={kind ? value : undefined}>
      {kind === ' token' ? <span>{value}</span> : value}
    </span>
  );
}

interface DataRowProps<T> {
  row: T;
  columns: readonly TableColumn<T>[];
  selected: boolean;
  /** The row's place among all rows, the header being 1; only in a windowed table. */
  rowIndex?: number;
  extraClass?: string;
  onRowClick?: (row: T) => void;
  onRowTick?: (row: T) => void;
  onRowDoubleClick?: (row: T) => void;
}

function DataRowInner<T>({
  row,
  columns,
  selected,
  rowIndex,
  extraClass,
  onRowClick,
  onRowTick,
  onRowDoubleClick,
}: DataRowProps<T>): JSX.Element {
  const clickable = onRowClick || onRowDoubleClick ? 'clickable' : '';
  const classes = ['grid-row', selected ? 'selected' : '', clickable, extraClass ?? ''].filter(Boolean).join(' ');
  const click = onRowClick ? () => onRowClick(row) : undefined;
  return (
    <div
      role="row"
      data-row=""
      aria-rowindex={rowIndex}
      className={classes}
      tabIndex={click ? 0 : undefined}
      onClick={click}
      onKeyDown={click ? (e) => onRowKey(e, click, onRowTick && (() => onRowTick(row))) : undefined}
      onDoubleClick={onRowDoubleClick ? () => onRowDoubleClick(row) : undefined}
    >
      {columns.map((c) => (
        <div role="cell" key={c.key} className={c.className ? `grid-td ${c.className}` : 'grid-td'}>
          <CellText value={c.cell(row)} />
        </div>
      ))}
    </div>
  );
}

// A row draws again only when its record, the columns, its selection, place or handler change.
const DataRow = memo(DataRowInner) as typeof DataRowInner;

/** A table row's height before any is measured. */
const rowEstimate: RowGeometry = { rowHeight: 41, perRow: 1 };

/** The mean height of a table body's drawn rows. */
function measureRows(body: HTMLElement): RowGeometry | null {
  const rows = [...body.querySelectorAll('[data-row]')];
  const rowHeight = meanHeight(rows.map((row) => row.getBoundingClientRect().height));
  return rowHeight === null ? null : { rowHeight, perRow: 1 };
}

/**
 * A `grid` table: a header row, one row per item, and the empty-state row. It is made of
 * elements with the table roles, laid out as a table by the style sheet, not of the table
 * elements: the desktop engine keeps much of the memory of table elements long after their
 * view is gone (bench/soak.mjs --mix tables-scripted against tables-roles), and the
 * console's tables are built anew on every visit. A text cell wraps
 * between words or cuts a long token with an ellipsis, other content wraps anywhere as a
 * last resort (the style sheet's rules), so no value pushes a row's actions out of view.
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
    onRowTick,
    onRowDoubleClick,
    rowClassName,
    windowed = false,
    className = 'grid',
  } = props;
  const body = useRef<HTMLDivElement>(null);
  const win = useRowWindow(windowed ? rows.length : 0, body, measureRows, rowEstimate);
  const first = windowed ? win.start : 0;
  const last = windowed ? win.end : rows.length;
  // Keys for the drawn rows only: a keystroke that narrows a long list costs no pass over it.
  const keys = useMemo(() => uniqueKeys(rows.slice(first, last), rowKey), [rows, first, last, rowKey]);
  const fixed = windowed && rows.length > renderAllLimit;
  const showEmpty = rows.length === 0 && !loading && empty !== undefined;

  return (
    <div
      role="table"
      className={fixed ? `${className} fixed` : className}
      aria-label={label}
      aria-rowcount={windowed ? 1 + (showEmpty ? 1 : rows.length) : undefined}
    >
      {fixed && (
        <div className="grid-cols" aria-hidden="true">
          {columns.map((c) => (
            <div key={c.key} className="grid-col" style={c.width ? { width: c.width } : undefined} />
          ))}
        </div>
      )}
      <div role="rowgroup" className="grid-head">
        <div role="row" className="grid-row" aria-rowindex={windowed ? 1 : undefined}>
          {columns.map((c) => (
            <HeaderCell key={c.key} column={c} />
          ))}
        </div>
      </div>
      <div role="rowgroup" className="grid-body" ref={body}>
        {windowed && <WindowSpacer height={win.beforePx} />}
        {keys.map((key, i) => {
          const row = rows[first + i];
          return (
            <DataRow
              key={key}
              row={row}
              columns={columns}
              selected={selectedKey !== undefined && key === selectedKey}
              rowIndex={windowed ? first + i + 2 : undefined}
              extraClass={rowClassName?.(row)}
              onRowClick={onRowClick}
              onRowTick={onRowTick}
              onRowDoubleClick={onRowDoubleClick}
            />
          );
        })}
        {windowed && <WindowSpacer height={win.afterPx} />}
      </div>
      {showEmpty && <EmptyRow>{empty}</EmptyRow>}
    </div>
  );
}
