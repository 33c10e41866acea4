import type { TableColumn } from './data-table';

/** One cell's value; an absent one is an empty cell. */
export type CsvCell = string | number | null | undefined;

/** One column of an export: its header and each row's text. */
export interface CsvColumn<T> {
  header: string;
  text: (row: T) => CsvCell;
}

// A spreadsheet reads a cell that begins with one of these as a formula.
const formulaStart = /^[=+\-@\t\r]/;
const needsQuotes = /[",\r\n]/;

/**
 * One cell as RFC 4180 writes it: quoted when it holds a quote, comma or line break.
 * Text that a spreadsheet would run as a formula is made inert by a leading "'"; a number
 * the console wrote itself ("-5") is no formula and stays as it is.
 */
export function csvCell(value: CsvCell): string {
  if (value === null || value === undefined) return '';
  let text = String(value);
  if (typeof value === 'string' && formulaStart.test(text)) text = `'${text}`;
  return needsQuotes.test(text) ? `"${text.replaceAll('"', '""')}"` : text;
}

/** The header line and one line per row, each ended by CRLF. */
export function toCsv<T>(columns: readonly CsvColumn<T>[], rows: readonly T[]): string {
  const line = (cells: CsvCell[]): string => `${cells.map(csvCell).join(',')}\r\n`;
  return line(columns.map((c) => c.header)) + rows.map((row) => line(columns.map((c) => c.text(row)))).join('');
}

/** The columns of a table that say how to write them as text (a check box column does not). */
export function exportedColumns<T>(columns: readonly TableColumn<T>[]): CsvColumn<T>[] {
  return columns.flatMap((c) => (c.text && typeof c.header === 'string' ? [{ header: c.header, text: c.text }] : []));
}
