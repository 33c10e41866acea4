import type { ActiveSupportSession, QueueEntry } from '../demo/types';

/** The technician the console acts as in the support queue. */
export const SUPPORT_TECHNICIAN = 'w.marlow';

/** The running session a taken customer becomes. */
export function runningSessionFor(entry: Pick<QueueEntry, 'id' | 'name' | 'machine'>): ActiveSupportSession {
  return {
    id: `s-${entry.id}`,
    customer: entry.name,
    machine: entry.machine,
    duration_s: 0,
    technician: SUPPORT_TECHNICIAN,
  };
}
