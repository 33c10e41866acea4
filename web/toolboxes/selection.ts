import type { Agent } from '../api';

/**
 * Whether a machine id can name an endpoint in a request path. An empty id would post to
 * "/agents//scripts", and "." or ".." (escaped or not) are dot segments that the URL
 * resolves away, so the request would reach another path.
 */
export function isAddressable(machineId: string): boolean {
  return machineId !== '' && machineId !== '.' && machineId !== '..';
}

/** The distinct addressable machine ids of a list, in list order: what can be selected. */
export function selectableIds(endpoints: readonly Pick<Agent, 'machine_id'>[]): string[] {
  const seen = new Set<string>();
  for (const e of endpoints) if (isAddressable(e.machine_id)) seen.add(e.machine_id);
  return [...seen];
}

/**
 * The selected ids among `ids`, in their order: the endpoints a run goes to, and what the
 * counts show. A selected id whose endpoint is no longer listed does not count.
 */
export function selectedAmong(ids: readonly string[], selection: ReadonlySet<string>): string[] {
  return selection.size === 0 ? [] : ids.filter((id) => selection.has(id));
}

/** Whether the header check box is ticked: there is something to select and all of it is. */
export function allSelected(ids: readonly string[], selection: ReadonlySet<string>): boolean {
  return ids.length > 0 && ids.every((id) => selection.has(id));
}

/**
 * The header check box: with every shown id selected, they are all cleared, and so is any
 * id no longer listed; otherwise every shown id is added. `listed` is every selectable id,
 * `shown` those the filter keeps (the same list without a filter).
 */
export function toggleAll(
  listed: readonly string[],
  shown: readonly string[],
  selection: ReadonlySet<string>,
): Set<string> {
  if (!allSelected(shown, selection)) return new Set([...selection, ...shown]);
  const hidden = new Set(listed);
  for (const id of shown) hidden.delete(id);
  return new Set([...selection].filter((id) => hidden.has(id)));
}

/** A row's check box: adds the id or takes it out. */
export function toggleOne(selection: ReadonlySet<string>, id: string, on: boolean): Set<string> {
  const next = new Set(selection);
  if (on) next.add(id);
  else next.delete(id);
  return next;
}

/** The names of the offline endpoints among `ids`, in list order. */
export function offlineHosts(endpoints: readonly Agent[], ids: readonly string[]): string[] {
  const asked = new Set(ids);
  return endpoints
    .filter((a) => a.status === 'offline' && asked.has(a.machine_id))
    .map((a) => a.hostname || a.machine_id);
}
