import type { Agent } from '../api';
import type { EndpointFacts } from '../ui';

export type SortKey = 'hostname' | 'status' | 'user' | 'ip' | 'cpu' | 'mem' | 'machine_id';
export type SortDirection = 'asc' | 'desc';

export interface EndpointColumn {
  readonly key: SortKey;
  readonly header: string;
  /** The cell text where it is not a plain field of the endpoint; sorting compares it. */
  readonly text?: (facts: EndpointFacts) => string;
  readonly mono?: boolean;
}

/** The list's columns in display order; an "Actions" column follows and does not sort. */
export const endpointColumns: readonly EndpointColumn[] = [
  { key: 'hostname', header: 'Machine' },
  { key: 'status', header: 'Status' },
  { key: 'user', header: 'User', text: (f) => f.user },
  { key: 'ip', header: 'IP', text: (f) => f.ip, mono: true },
  { key: 'cpu', header: 'CPU', text: (f) => `${f.cpu}%` },
  { key: 'mem', header: 'Mem', text: (f) => `${f.mem}%` },
  { key: 'machine_id', header: 'Machine ID', mono: true },
];

/** The text an endpoint is sorted by in a column: the column's text, else the named field. */
export function sortText(agent: Agent, facts: EndpointFacts, key: SortKey): string {
  const column = endpointColumns.find((c) => c.key === key);
  // The columns without a text getter are hostname, status and machine_id: fields of the endpoint.
  const value: unknown = column?.text ? column.text(facts) : agent[key as 'hostname' | 'status' | 'machine_id'];
  return typeof value === 'string' ? value : '';
}

/** A click on a header: the sort column flips its direction, any other column sorts ascending. */
export function toggleSort(
  current: { key: SortKey; direction: SortDirection },
  clicked: SortKey,
): { key: SortKey; direction: SortDirection } {
  if (clicked !== current.key) return { key: clicked, direction: 'asc' };
  return { key: clicked, direction: current.direction === 'asc' ? 'desc' : 'asc' };
}

export type GroupKey = 'all' | 'online' | 'offline' | 'sessions';

export const groupFilters: readonly { key: GroupKey; label: string; indented: boolean }[] = [
  { key: 'all', label: 'All Machines', indented: false },
  { key: 'online', label: 'Online', indented: true },
  { key: 'offline', label: 'Offline', indented: true },
  { key: 'sessions', label: 'Active Sessions', indented: true },
];

/** Saved filters set the search text only. */
export const savedFilters: readonly { label: string; query: string }[] = [
  { label: 'Servers', query: 'server' },
  { label: 'Windows', query: 'win' },
];

export type LayoutKey = 'list' | 'grid' | 'remote';

/** The layout switch; the tooltip is the label unless given. */
export const layouts: readonly {
  key: LayoutKey;
  label: string;
  tooltip?: string;
  icon: 'list' | 'grid' | 'remotework';
}[] = [
  { key: 'list', label: 'List', icon: 'list' },
  { key: 'grid', label: 'Grid', tooltip: 'Grid thumbnails', icon: 'grid' },
  { key: 'remote', label: 'Remote Work', icon: 'remotework' },
];
