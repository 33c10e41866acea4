import { endpointColumn, endpointColumns, type SortKey } from './columns';

export interface ColumnChooserProps {
  /** The columns shown, in order. */
  columns: readonly SortKey[];
  onColumns: (columns: readonly SortKey[]) => void;
}

/** "Columns": show, hide and reorder the list's columns; each change shows at once. Escape closes it. */
export function ColumnChooser({ columns, onColumns }: ColumnChooserProps): JSX.Element {
  const move = (i: number, by: number): void => {
    const next = [...columns];
    if (!next[i + by]) return;
    [next[i], next[i + by]] = [next[i + by], next[i]];
    onColumns(next);
  };
  const moveButton = (i: number, by: number, name: string): JSX.Element => (
    <button
      type="button"
      className="btn secondary icon-btn"
      aria-label={`Move ${name} ${by < 0 ? 'up' : 'down'}`}
      // Still focusable at the end of the list, so the focus does not drop to the page.
      aria-disabled={!columns[i + by]}
      onClick={() => move(i, by)}
    >
      {by < 0 ? '↑' : '↓'}
    </button>
  );
  const hidden = endpointColumns.filter((c) => !columns.includes(c.key));
  return (
    <details className="menu" onKeyDown={(e) => e.key === 'Escape' && e.currentTarget.removeAttribute('open')}>
      <summary className="btn secondary">Columns</summary>
      <ul className="panel column-list">
        {[...columns.map(endpointColumn), ...hidden].map((c, i) => {
          const shown = i < columns.length;
          return (
            <li key={c.key}>
              <label className="check grow">
                <input
                  type="checkbox"
                  checked={shown}
                  // One column always stays.
                  disabled={shown && columns.length === 1}
                  onChange={() => onColumns(shown ? columns.filter((k) => k !== c.key) : [...columns, c.key])}
                />
                {c.header}
              </label>
              {shown && moveButton(i, -1, c.header)}
              {shown && moveButton(i, 1, c.header)}
            </li>
          );
        })}
      </ul>
    </details>
  );
}
