import { useMemo } from 'react';
import type { Agent } from '../api';
import { CsvActions, toCsv } from '../ui';
import { failedIds, outcomeGroups, resultColumns } from './outcome-groups';
import type { ToolRun } from './tool-run';

export interface RunResultsProps {
  run: ToolRun;
  endpoints: readonly Agent[];
  onSelect: (ids: readonly string[]) => void;
  onRerun: (ids: readonly string[]) => void;
}

/** A run's results grouped by outcome, with what to do about them. */
export function RunResults({ run, endpoints, onSelect, onRerun }: RunResultsProps): JSX.Element | null {
  const groups = useMemo(() => outcomeGroups(run.statuses), [run.statuses]);
  const failed = useMemo(() => failedIds(run.statuses), [run.statuses]);
  if (run.statuses.size === 0) return null;
  return (
    <div role="group" aria-label="Results">
      <ul>
        {groups.map((g) => (
          <li key={g.outcome}>
            {g.ids.length} {g.outcome}
          </li>
        ))}
      </ul>
      <div className="toolbar">
        <button type="button" className="btn secondary" disabled={failed.length === 0} onClick={() => onSelect(failed)}>
          Select failed
        </button>
        <button
          type="button"
          className="btn secondary"
          disabled={run.running || failed.length === 0}
          onClick={() => onRerun(failed)}
        >
          Re-run on failed
        </button>
        <CsvActions name="toolbox-run" csv={() => toCsv(resultColumns(endpoints), [...run.statuses])} />
      </div>
    </div>
  );
}
