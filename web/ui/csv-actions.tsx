import { copyText } from './copy-text';
import { saveTextFile } from './save-file';

export interface CsvActionsProps {
  /** The file's name without ".csv". */
  name: string;
  /** The CSV of exactly what is shown, made when a button is pressed. */
  csv: () => string;
  disabled?: boolean;
}

/** "Export CSV" (a download) and "Copy as CSV" (the clipboard) of what a view shows. */
export function CsvActions({ name, csv, disabled }: CsvActionsProps): JSX.Element {
  return (
    <>
      <button
        type="button"
        className="btn secondary"
        disabled={disabled}
        // The byte order mark tells spreadsheets that the file is UTF-8.
        onClick={() => saveTextFile(`${name}.csv`, `\uFEFF${csv()}`)}
      >
        Export CSV
      </button>
      <button type="button" className="btn secondary" disabled={disabled} onClick={() => copyText(csv())}>
        Copy as CSV
      </button>
    </>
  );
}
