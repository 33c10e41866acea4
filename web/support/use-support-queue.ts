import { useRef, useState } from 'react';
import { demoActiveSupport, demoQueue, type ActiveSupportSession, type QueueEntry } from '../demo';
import type { SessionOpener } from '../sessions';
import { runningSessionFor } from './support-queue';

export interface SupportQueue {
  queue: readonly QueueEntry[];
  running: readonly ActiveSupportSession[];
  /** Entries whose take is under way; their Start is disabled. */
  taking: ReadonlySet<string>;
  take: (entry: QueueEntry) => void;
  terminate: (sessionId: string) => void;
}

/**
 * The waiting customers and the running support sessions, both starting from the demo
 * rows. Taking a customer asks for a support session; once it opens (the server's grant or
 * a stub) the customer moves to the running sessions. One take per entry: a second one
 * while the first is under way (a double-click fires two clicks) is ignored.
 */
export function useSupportQueue(opener: Pick<SessionOpener, 'start'>): SupportQueue {
  const [queue, setQueue] = useState<readonly QueueEntry[]>(demoQueue);
  const [running, setRunning] = useState<readonly ActiveSupportSession[]>(demoActiveSupport);
  const [taking, setTaking] = useState<ReadonlySet<string>>(new Set());
  // Read and written in the same event, so the second click of a double-click sees the first.
  const underWay = useRef(new Set<string>());

  const take = (entry: QueueEntry): void => {
    if (underWay.current.has(entry.id) || !queue.some((e) => e.id === entry.id)) return;
    underWay.current.add(entry.id);
    setTaking(new Set(underWay.current));
    opener.start({ flow: 'support-take', machine: entry.machine, entryId: entry.id }, entry.id, () => {
      underWay.current.delete(entry.id);
      setTaking(new Set(underWay.current));
      setQueue((q) => q.filter((e) => e.id !== entry.id));
      setRunning((r) => [...r, runningSessionFor(entry)]);
    });
  };
  const terminate = (sessionId: string): void => setRunning((r) => r.filter((s) => s.id !== sessionId));

  return { queue, running, taking, take, terminate };
}
