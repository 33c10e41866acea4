import type { FleetEntry } from '../ui';

/**
 * The ids from `from` to `to` in list order, both included: what a Shift+click ticks. Just
 * `to` when `from` is not in the list (nothing ticked before, or the filter hides it now).
 */
export function tickRange(ids: readonly string[], from: string, to: string): string[] {
  const a = ids.indexOf(from);
  const b = ids.indexOf(to);
  return a < 0 || b < 0 ? [to] : ids.slice(Math.min(a, b), Math.max(a, b) + 1);
}

/** What the ticked endpoints are among those loaded. */
export interface TickedSummary {
  /** One entry per ticked machine id, in the order of the list given (the sorted one). */
  readonly entries: readonly FleetEntry[];
  /** The line of the selection bar: "37 selected · 12 offline", and how many the filter hides. */
  readonly text: string;
}

/** The first entry of each ticked machine id, in list order. */
function tickedIn(list: readonly FleetEntry[], ticked: ReadonlySet<string>): FleetEntry[] {
  const seen = new Set<string>();
  return list.filter(
    (e) => ticked.has(e.agent.machine_id) && !seen.has(e.agent.machine_id) && !!seen.add(e.agent.machine_id),
  );
}

/** The ticked endpoints of `all` (a tick whose endpoint a refresh took away does not count). */
export function summariseTicked(
  all: readonly FleetEntry[],
  visible: readonly FleetEntry[],
  ticked: ReadonlySet<string>,
): TickedSummary {
  const entries = ticked.size ? tickedIn(all, ticked) : [];
  const offline = entries.filter((e) => e.agent.status === 'offline').length;
  const hidden = entries.length && entries.length - tickedIn(visible, ticked).length;
  return {
    entries,
    text: entries.length
      ? `${entries.length} selected · ${offline} offline${hidden ? ` · ${hidden} not shown` : ''}`
      : '',
  };
}
