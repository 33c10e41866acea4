import type { Agent } from '../api';
import type { CsvColumn, EndpointFacts, FleetEntry } from '../ui';

export type SortKey = 'hostname' | 'status' | 'user' | 'ip' | 'cpu' | 'mem' | 'machine_id';
export type SortDirection = 'asc' | 'desc';

export interface EndpointColumn {
  readonly key: SortKey;
  readonly header: string;
  /** The cell text where it is not a plain field of the endpoint; sorting compares it. */
  readonly text?: (facts: EndpointFacts) => string;
  readonly mono?: boolean;
  /** The column's width once only the rows in view are drawn (the table's layout is fixed then). */
  readonly width: string;
}

/** The list's columns in display order; an "Actions" column follows and does not sort. */
export const endpointColumns: readonly EndpointColumn[] = [
  { key: 'hostname', header: 'Machine', width: '20%' },
  { key: 'status', header: 'Status', width: '12%' },
  { key: 'user', header: 'User', text: (f) => f.user, width: '13%' },
  { key: 'ip', header: 'IP', text: (f) => f.ip, mono: true, width: '12%' },
  { key: 'cpu', header: 'CPU', text: (f) => `${f.cpu}%`, width: '7%' },
  { key: 'mem', header: 'Mem', text: (f) => `${f.mem}%`, width: '7%' },
  { key: 'machine_id', header: 'Machine ID', mono: true, width: '16%' },
];

export const endpointColumn = (key: SortKey): EndpointColumn =>
  endpointColumns.find((c) => c.key === key) ?? endpointColumns[0];

/** The text an endpoint is sorted by in a column: the column's text, else the named field. */
export function sortText(agent: Agent, facts: EndpointFacts, key: SortKey): string {
  const column = endpointColumn(key);
  // The columns without a text getter are hostname, status and machine_id: fields of the endpoint.
  const value: unknown = column.text ? column.text(facts) : agent[key as 'hostname' | 'status' | 'machine_id'];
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

/** The columns of an export of the list: the shown ones, each cell as the text it sorts by. */
export const csvColumns = (keys: readonly SortKey[]): CsvColumn<FleetEntry>[] =>
  keys.map((key) => ({ header: endpointColumn(key).header, text: (e) => sortText(e.agent, e.facts, key) }));
