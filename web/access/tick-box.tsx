import type { Agent } from '../api';

/** The ticked endpoints of a list and how a tick changes them. */
export interface Ticks {
  ticked: ReadonlySet<string>;
  /** `range`: Shift was held, so every endpoint from the last one ticked to this one follows. */
  onTick: (machineId: string, on: boolean, range: boolean) => void;
}

/** An endpoint's check box, in a row or a tile; ticking it does not choose the endpoint. */
export function TickBox({ agent, ticks }: { agent: Agent; ticks: Ticks }): JSX.Element {
  const id = agent.machine_id;
  return (
    <input
      type="checkbox"
      className="tick"
      aria-label={`Select ${agent.hostname || id}`}
      checked={ticks.ticked.has(id)}
      onClick={(e) => e.stopPropagation()}
      onChange={(e) => ticks.onTick(id, e.target.checked, (e.nativeEvent as MouseEvent).shiftKey === true)}
    />
  );
}
