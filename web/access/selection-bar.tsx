import { CsvActions, copyText, toCsv } from '../ui';
import { csvColumns, type SortKey } from './columns';
import type { TickedSummary } from './selection';

export interface SelectionBarProps {
  summary: TickedSummary;
  /** The columns shown, which an export keeps. */
  columns: readonly SortKey[];
  onClear: () => void;
  /** Hands the ticked endpoints over; without it the action is unavailable here. */
  onRunTool?: (ids: readonly string[]) => void;
  onAskOssia?: (ids: readonly string[]) => void;
}

/** The bar over a list with ticked endpoints: how many, and what to do with them. */
export function SelectionBar({ summary, columns, onClear, onRunTool, onAskOssia }: SelectionBarProps): JSX.Element {
  const { entries } = summary;
  const act = (label: string, run?: (ids: readonly string[]) => void, palette?: string): JSX.Element => (
    <button
      type="button"
      className="btn secondary"
      data-palette={palette}
      disabled={!run}
      onClick={() => run?.(entries.map((e) => e.agent.machine_id))}
    >
      {label}
    </button>
  );
  // The live count stays in the page, so that each change is announced.
  return (
    <div className={entries.length ? 'toolbar selection-bar' : undefined}>
      <span role="status" className="selection-count">
        {summary.text}
      </span>
      {entries.length > 0 && (
        <>
          {act('Clear', onClear)}
          {act('Run a tool', onRunTool, 'Run a tool on the selection')}
          {act('Ask Ossia', onAskOssia, 'Ask Ossia about the selection')}
          {act('Copy hostnames', () => copyText(entries.map((e) => e.agent.hostname).join('\n')))}
          <span className="contents" data-palette="Export the selection as CSV">
            <CsvActions name="endpoints-selected" csv={() => toCsv(csvColumns(columns), entries)} />
          </span>
        </>
      )}
    </div>
  );
}
