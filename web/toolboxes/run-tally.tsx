import type { ToolRun } from './tool-run';
import { dispatchedText } from './run-status';

/** The line under the table while a run has statuses: how many were sent, ok, failed and in flight. */
export function RunTallyLine({ run }: { run: ToolRun }): JSX.Element | null {
  if (run.statuses.size === 0) return null;
  return (
    <p className="muted mt-m" role="status">
      {dispatchedText(run.statuses.size - run.cancelled)}{' '}
      <span className="status-ok">{run.ok.toLocaleString()} ok</span>
      {', '}
      <span className="status-err">{run.failed.toLocaleString()} failed</span>
      {', '}
      {run.pending.toLocaleString()} in flight.
      {run.cancelled > 0 && ` ${run.cancelled.toLocaleString()} not sent: cancelled.`}
    </p>
  );
}
