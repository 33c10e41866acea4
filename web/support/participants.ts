import { freeNumberedId } from './free-id';

/** One row of a presentation's participant list. */
export interface Participant {
  readonly id: string;
  readonly name: string;
  readonly role: 'presenter' | 'attendee';
  readonly muted: boolean;
}

/**
 * The endpoint a presentation is started on: the chosen one without surrounding blanks,
 * else the first endpoint offered, else "presenter".
 */
export function presenterEndpoint(chosen: string, offered: readonly { machine_id: string }[]): string {
  return chosen.trim() || offered[0]?.machine_id || 'presenter';
}

/** The participant list of a presentation started here. */
export function presenterList(endpoint: string): Participant[] {
  return [{ id: endpoint, name: `${endpoint} (you — presenter)`, role: 'presenter', muted: false }];
}

/** The participant list of a presentation joined by code. */
export function joinedList(): Participant[] {
  return [{ id: 'me', name: 'you (attendee)', role: 'attendee', muted: false }];
}

/**
 * The list with one more attendee, numbered by the count before the addition, or by the
 * next free number when that id is taken (after a removal); id and name share the number.
 */
export function addAttendee(list: readonly Participant[]): Participant[] {
  const { id, n } = freeNumberedId(
    'att-',
    list.length,
    list.map((p) => p.id),
  );
  return [...list, { id, name: `attendee ${n}`, role: 'attendee', muted: false }];
}

export function toggleMuted(list: readonly Participant[], id: string): Participant[] {
  return list.map((p) => (p.id === id ? { ...p, muted: !p.muted } : p));
}

export function removeParticipant(list: readonly Participant[], id: string): Participant[] {
  return list.filter((p) => p.id !== id);
}
