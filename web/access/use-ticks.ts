import { useCallback, useMemo, useRef, useState } from 'react';
import type { FleetEntry } from '../ui';
import { tickRange } from './selection';
import type { Ticks } from './tick-box';

/**
 * The ticked endpoints of a list, by machine id: kept whatever the search, group or sort
 * shows. A Shift+click ticks the range from the last endpoint ticked, in the list's order.
 * `onTicked` hears each change (the frame keeps them across sections). `tickAll` ticks or
 * unticks every endpoint of the list; `clear` unticks all.
 */
export function useTicks(
  visible: readonly FleetEntry[],
  initial: readonly string[] | undefined,
  onTicked: ((ids: readonly string[]) => void) | undefined,
): { ticks: Ticks; tickAll: (on: boolean) => void; clear: () => void } {
  const [ticked, setTicked] = useState<ReadonlySet<string>>(() => new Set(initial));
  // The handlers stay the same from render to render, so that drawn rows need not draw again.
  const latest = useRef({ ticked, visible, onTicked, anchor: '' });
  Object.assign(latest.current, { ticked, visible, onTicked });
  const change = useCallback((ids: readonly string[], on: boolean) => {
    const next = new Set(latest.current.ticked);
    for (const id of ids) {
      if (on) next.add(id);
      else next.delete(id);
    }
    latest.current.ticked = next;
    setTicked(next);
    latest.current.onTicked?.([...next]);
  }, []);
  const onTick = useCallback(
    (id: string, on: boolean, range: boolean) => {
      const l = latest.current;
      const ids = range
        ? tickRange(
            l.visible.map((e) => e.agent.machine_id),
            l.anchor,
            id,
          )
        : [id];
      l.anchor = id;
      change(ids, on);
    },
    [change],
  );
  const ticks = useMemo(() => ({ ticked, onTick }), [ticked, onTick]);
  return {
    ticks,
    tickAll: (on) =>
      change(
        visible.map((e) => e.agent.machine_id),
        on,
      ),
    clear: () => change([...ticked], false),
  };
}
