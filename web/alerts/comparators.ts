import type { Comparator } from '../api';

export interface ComparatorOption {
  key: Comparator;
  /** The symbol shown for the comparator. */
  label: string;
}

/** The comparators in the order the rule editor offers them, with their symbols. */
export const comparatorSymbols: readonly ComparatorOption[] = [
  { key: 'gt', label: '>' },
  { key: 'lt', label: '<' },
  { key: 'gte', label: '≥' },
  { key: 'lte', label: '≤' },
];

/** A comparator's symbol; a comparator outside the table shows as its own text. */
export function comparatorSymbol(comparator: string): string {
  return comparatorSymbols.find((c) => c.key === comparator)?.label ?? comparator;
}
