import { sampleChats, sampleRecordings } from '../api';
import type { ChatLine, RecordingInfo, SessionKind, SessionRecord } from '../demo';
import { daysSince } from './session-format';

export interface SessionKindOption {
  key: SessionKind;
  label: string;
}

/** The kind filter buttons, in order. */
export const sessionKinds: readonly SessionKindOption[] = [
  { key: 'support', label: 'Support' },
  { key: 'access', label: 'Access' },
  { key: 'remote_work', label: 'Remote Work' },
];

export interface SessionFilter {
  kinds: ReadonlySet<SessionKind>;
  /** Matched as typed: neither trimmed nor split. */
  search: string;
  /** Sessions older than this many days are left out. */
  days: number;
}

/** What the search looks in: host name, machine id, technician and tool names, joined by blanks. */
export function sessionSearchText(session: SessionRecord): string {
  const tools = session.tools.map((t) => t.tool_name).join(' ');
  return [session.hostname, session.machine_id, session.technician, tools].join(' ');
}

/**
 * The sessions that pass the filter at time `now` (ms since 1970), in the table's order.
 * A session that starts after `now` is in no range: it has not happened yet.
 */
export function listSessions(sessions: readonly SessionRecord[], filter: SessionFilter, now: number): SessionRecord[] {
  const search = filter.search.toLowerCase();
  return sessions.filter((s) => {
    const age = daysSince(s.started_at, now);
    return (
      age >= 0 &&
      age <= filter.days &&
      filter.kinds.has(s.kind) &&
      (search === '' || sessionSearchText(s).toLowerCase().includes(search))
    );
  });
}

/**
 * When the range alone hides every session the other filters keep, the days a range needs
 * to show the newest of them (at least 1); otherwise null.
 */
export function daysToNewest(sessions: readonly SessionRecord[], filter: SessionFilter, now: number): number | null {
  const ages = listSessions(sessions, { ...filter, days: Infinity }, now).map((s) => daysSince(s.started_at, now));
  const youngest = Math.min(...ages);
  return youngest > filter.days && youngest < Infinity ? Math.max(1, Math.ceil(youngest)) : null;
}

/**
 * The session the detail column shows: the selected one looked up in the whole table
 * (so a session hidden by the filters stays shown), else the first listed, else none.
 */
export function shownSession(
  sessions: readonly SessionRecord[],
  selectedId: string,
  listed: readonly SessionRecord[],
): SessionRecord | undefined {
  return sessions.find((s) => s.session_id === selectedId) ?? listed[0];
}

/** A session's chat transcript; none when it has no entry. */
export function transcriptOf(sessionId: string): readonly ChatLine[] {
  return Object.hasOwn(sampleChats, sessionId) ? sampleChats[sessionId] : [];
}

/** A session's recording; not recorded when it has no entry. */
export function recordingOf(sessionId: string): RecordingInfo {
  return Object.hasOwn(sampleRecordings, sessionId) ? sampleRecordings[sessionId] : { recorded: false };
}
