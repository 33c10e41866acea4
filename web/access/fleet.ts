import type { FleetEntry } from '../ui';

/** The selected endpoint: looked up among the visible ones first, then among all loaded. */
export function findSelected(
  visible: readonly FleetEntry[],
  all: readonly FleetEntry[],
  selectedId: string,
): FleetEntry | undefined {
  if (selectedId === '') return undefined;
  const byId = (e: FleetEntry): boolean => e.agent.machine_id === selectedId;
  return visible.find(byId) ?? all.find(byId);
}
