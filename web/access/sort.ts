import { sortText, type SortDirection, type SortKey } from './columns';
import type { FleetEntry } from '../ui';

/** Locale-aware with numeric collation: 7% before 17%, 10.0.1.2 before 10.0.3.14. */
export const endpointCollator = new Intl.Collator(undefined, { numeric: true });

/**
 * A sorted copy; the loaded order itself never changes. Texts that compare equal keep
 * their loaded order in both directions.
 */
export function sortFleet(entries: readonly FleetEntry[], key: SortKey, direction: SortDirection): FleetEntry[] {
  const texts = entries.map((e) => sortText(e.agent, e.facts, key));
  const sign = direction === 'asc' ? 1 : -1;
  const order = entries.map((_, i) => i);
  order.sort((a, b) => sign * endpointCollator.compare(texts[a], texts[b]) || a - b);
  return order.map((i) => entries[i]);
}
