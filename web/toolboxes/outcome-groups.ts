import type { Agent } from '../api';
import type { CsvColumn } from '../ui';
import { hasEnded, type RunState, type RunStatus } from './run-status';

/** The endpoints of a run that ended alike: same state, code and summary. */
export interface OutcomeGroup {
  /** "ok · Disk cleaned", "failed [1602] · Disk Cleanup: reboot required to finish." */
  outcome: string;
  state: RunState;
  ids: string[];
}

function outcomeOf({ state, code, summary }: RunStatus): string {
  const bracket = code !== undefined && state !== 'ok' ? ` [${code}]` : '';
  return `${state}${bracket}${summary ? ` · ${summary}` : ''}`;
}

/** The ended endpoints of a run grouped by identical outcome, the largest group first (ties in run order). */
export function outcomeGroups(statuses: ReadonlyMap<string, RunStatus>): OutcomeGroup[] {
  const groups = new Map<string, OutcomeGroup>();
  for (const [id, status] of statuses) {
    if (!hasEnded(status)) continue;
    const outcome = outcomeOf(status);
    const group = groups.get(outcome) ?? { outcome, state: status.state, ids: [] };
    groups.set(outcome, group);
    group.ids.push(id);
  }
  return [...groups.values()].sort((a, b) => b.ids.length - a.ids.length);
}

/** The endpoints of a run that failed, in run order. */
export function failedIds(statuses: ReadonlyMap<string, RunStatus>): string[] {
  return [...statuses].filter(([, s]) => s.state === 'failed').map(([id]) => id);
}

type ResultRow = [id: string, status: RunStatus];

/** The columns of a run's results as exported; the hostname is the endpoint's as listed now. */
export function resultColumns(endpoints: readonly Agent[]): CsvColumn<ResultRow>[] {
  const hosts = new Map(endpoints.map((a) => [a.machine_id, a.hostname]));
  return [
    { header: 'Machine', text: ([id]) => hosts.get(id) },
    { header: 'Machine ID', text: ([id]) => id },
    { header: 'Run status', text: ([, s]) => s.state },
    { header: 'Code', text: ([, s]) => s.code },
    { header: 'Summary', text: ([, s]) => s.summary },
  ];
}

/** "12 of 37 are offline: dc-srv-002, …": told before a run that goes to offline endpoints. */
export function offlineText(offline: readonly string[], total: number): string {
  const n = offline.length;
  const more = n > 5 ? ` and ${n - 5} more` : '';
  return `${n} of ${total} ${n === 1 ? 'is' : 'are'} offline: ${offline.slice(0, 5).join(', ')}${more}`;
}
