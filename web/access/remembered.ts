import { readStoredChoice } from '../ui';
import { endpointColumns, layouts, type LayoutKey, type SortDirection, type SortKey } from './columns';

/** Local-storage keys of the list's layout and its sort ("cpu desc"), kept across restarts. */
export const layoutStorageKey = 'rookvale_access_layout';
export const sortStorageKey = 'rookvale_access_sort';

export interface ListSort {
  key: SortKey;
  direction: SortDirection;
}

/** A stored sort as "<column> <asc|desc>"; anything else gives the hostname, ascending. */
export function parseSort(raw: string | null): ListSort {
  const [key, direction] = (raw ?? '').split(' ');
  const column = endpointColumns.find((c) => c.key === key);
  return column && (direction === 'asc' || direction === 'desc')
    ? { key: column.key, direction }
    : { key: 'hostname', direction: 'asc' };
}

export function storedLayout(): LayoutKey {
  return readStoredChoice(
    layoutStorageKey,
    layouts.map((l) => l.key),
    'list',
  );
}
