import { readStored, writeStored } from '../ui';
import {
  endpointColumns,
  groupFilters,
  layouts,
  type GroupKey,
  type LayoutKey,
  type SortDirection,
  type SortKey,
} from './columns';

/** Local-storage keys of the list's layout, its sort ("cpu desc") and its columns, kept across restarts. */
export const layoutStorageKey = 'rookvale_access_layout';
export const sortStorageKey = 'rookvale_access_sort';
export const columnsStorageKey = 'rookvale_access_columns';

export interface ListSort {
  key: SortKey;
  direction: SortDirection;
}

/** What the technician chose for the list: all that a saved view keeps. */
export interface ListChoices {
  query: string;
  group: GroupKey;
  sort: ListSort;
  layout: LayoutKey;
  /** The list layout's columns, in the order shown. */
  columns: readonly SortKey[];
}

const columnKeys = endpointColumns.map((c) => c.key);
const isOneOf = <T extends string>(allowed: readonly T[], value: unknown): value is T =>
  allowed.some((a) => a === value);

/** A stored sort as "<column> <asc|desc>"; anything else gives the hostname, ascending. */
export function parseSort(raw: string | null): ListSort {
  const [key, direction] = (raw ?? '').split(' ');
  return isOneOf(columnKeys, key) && (direction === 'asc' || direction === 'desc')
    ? { key, direction }
    : { key: 'hostname', direction: 'asc' };
}

export const sortText = (sort: ListSort): string => `${sort.key} ${sort.direction}`;

/** Stored columns as "hostname,cpu,…": the known keys once each; none of them gives every column. */
export function parseColumns(raw: unknown): readonly SortKey[] {
  const keys = typeof raw === 'string' ? raw.split(',').filter((k) => isOneOf(columnKeys, k)) : [];
  return keys.length ? [...new Set(keys)] : columnKeys;
}

const oneOf = <T extends string>(allowed: readonly T[], raw: unknown, fallback: T): T =>
  allowed.find((a) => a === raw) ?? fallback;

export const parseLayout = (raw: unknown): LayoutKey =>
  oneOf(
    layouts.map((l) => l.key),
    raw,
    'list',
  );

export const parseGroup = (raw: unknown): GroupKey =>
  oneOf(
    groupFilters.map((g) => g.key),
    raw,
    'all',
  );

export const storedLayout = (): LayoutKey => parseLayout(readStored(layoutStorageKey));

/** The choices a new list starts with: an empty search, every group, the remembered rest. */
export function startChoices(): ListChoices {
  return {
    query: '',
    group: 'all',
    sort: parseSort(readStored(sortStorageKey)),
    layout: storedLayout(),
    columns: parseColumns(readStored(columnsStorageKey)),
  };
}

/** Remembers the sort, layout and columns of a change the technician made. */
export function rememberChoices(change: Partial<ListChoices>): void {
  if (change.sort) writeStored(sortStorageKey, sortText(change.sort));
  if (change.layout) writeStored(layoutStorageKey, change.layout);
  if (change.columns) writeStored(columnsStorageKey, change.columns.join(','));
}
