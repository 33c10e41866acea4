import { describe, expect, it } from 'vitest';
import type { SessionKind, SessionRecord } from '../demo';
import { demoSessions } from '../demo';
import { listSessions, daysToNewest, recordingOf, sessionSearchText, shownSession, transcriptOf } from './session-list';

// A clock a few days after the demo sessions, so that every one of them is within 30 days.
const demoNow = Date.parse('2026-09-12T00:00:00Z');
const allKinds: ReadonlySet<SessionKind> = new Set<SessionKind>(['support', 'access', 'remote_work']);
const ids = (list: readonly SessionRecord[]): string[] => list.map((s) => s.session_id);

describe('listSessions', () => {
  it.each<[string, SessionKind[], string, number, string[]]>([
    ['the initial filters list all four', [...allKinds], '', 30, ['sess-1001', 'sess-1002', 'sess-1003', 'sess-1004']],
    ['no kind shown lists nothing', [], '', 30, []],
    ['support only', ['support'], '', 30, ['sess-1001', 'sess-1004']],
    ['remote work only', ['remote_work'], '', 60, ['sess-1003']],
    ['through a tool name', [...allKinds], 'spooler', 30, ['sess-1001']],
    ['through the technician', [...allKinds], 'remote:j', 30, ['sess-1003']],
    ['case does not matter', [...allKinds], 'ACCT-WS', 30, ['sess-1001']],
    ['through the machine id', [...allKinds], 'm-srv-002', 30, ['sess-1002']],
    ['the search is not trimmed', [...allKinds], ' spooler', 30, []],
    ['the search is not split into words', [...allKinds], 'w.marlow acct', 30, []],
    ['words joined by a blank match across fields', [...allKinds], 'w.marlow clearprint', 30, ['sess-1001']],
    ['a day back keeps only the newest two', [...allKinds], '', 2, ['sess-1001', 'sess-1002']],
  ])('%s', (_case, kinds, search, days, expected) => {
    expect(ids(listSessions(demoSessions, { kinds: new Set(kinds), search, days }, demoNow))).toEqual(expected);
  });

  const aged = (daysAgo: number): SessionRecord => ({
    ...demoSessions[0],
    session_id: `aged-${daysAgo}`,
    started_at: new Date(demoNow - daysAgo * 86_400_000).toISOString(),
  });

  it.each([
    [45, 30, false],
    [45, 60, true],
    [30, 30, true],
    [30.5, 30, false],
    [0, 1, true],
    // A session dated in the future has not happened: it is in no range.
    [-3, 1, false],
    [-0.01, 60, false],
  ])('a session started %d days ago, at %d days, is listed: %s', (daysAgo, days, listed) => {
    const list = listSessions([aged(daysAgo)], { kinds: allKinds, search: '', days }, demoNow);
    expect(list.length === 1).toBe(listed);
  });

  it('on a clock months after the demo sessions lists none at any setting', () => {
    const later = Date.parse('2026-12-15T10:00:00Z');
    expect(listSessions(demoSessions, { kinds: allKinds, search: '', days: 60 }, later)).toEqual([]);
  });
});

describe('daysToNewest', () => {
  const later = Date.parse('2026-12-15T10:00:00Z');
  const filter = (days: number, search = '', kinds: ReadonlySet<SessionKind> = allKinds) => ({ kinds, search, days });

  it.each<[string, ReturnType<typeof filter>, number, number | null]>([
    ['months later, the days to reach the newest demo session (sess-1001)', filter(30), later, 96],
    ['the newest that the search keeps (sess-1003)', filter(60, 'remote:j'), later, 98],
    ['the newest of the kinds shown (sess-1002)', filter(30, '', new Set<SessionKind>(['access'])), later, 96],
    ['rounded up to whole days', filter(1), Date.parse('2026-09-11T15:00:00Z'), 2],
    ['nothing when the range lists something', filter(30), demoNow, null],
    ['nothing when the search hides every session', filter(30, 'nowhere'), later, null],
    ['nothing when no kind is shown', filter(30, '', new Set()), later, null],
    ['nothing when every session is in the future', filter(30), Date.parse('2026-01-01T00:00:00Z'), null],
  ])('%s', (_case, f, now, expected) => {
    expect(daysToNewest(demoSessions, f, now)).toBe(expected);
  });

  it('a range of the days it gives lists the newest session', () => {
    const days = daysToNewest(demoSessions, filter(1), later) ?? 0;
    expect(listSessions(demoSessions, filter(days), later).map((s) => s.session_id)).toContain('sess-1001');
  });
});

describe('sessionSearchText', () => {
  it.each([
    ['sess-1001', 'acct-ws-014 m-ws-014 w.marlow ClearPrintSpooler CollectEventLogs'],
    ['sess-1003', 'vdi-pool-221 m-vdi-221 remote:j.doe '],
  ])('%s', (id, expected) => {
    const session = demoSessions.find((s) => s.session_id === id);
    expect(session && sessionSearchText(session)).toBe(expected);
  });
});

describe('shownSession', () => {
  const [first, second] = demoSessions;
  it.each<[string, string, readonly SessionRecord[], string | undefined]>([
    ['the selected one while listed', 'sess-1002', demoSessions, 'sess-1002'],
    ['the selected one while the filters hide it', 'sess-1002', [first], 'sess-1002'],
    ['the selected one when nothing is listed', 'sess-1001', [], 'sess-1001'],
    ['the first listed when the id is unknown', 'sess-9', [second, first], 'sess-1002'],
    ['none when the id is unknown and nothing is listed', 'sess-9', [], undefined],
  ])('%s', (_case, selected, listed, expected) => {
    expect(shownSession(demoSessions, selected, listed)?.session_id).toBe(expected);
  });
});

describe('transcriptOf and recordingOf', () => {
  it.each([
    ['sess-1001', 4, true],
    ['sess-1003', 0, false],
    ['sess-9', 0, false],
    ['constructor', 0, false],
  ])('%s: %d transcript lines, recorded %s', (id, lines, recorded) => {
    expect(transcriptOf(id)).toHaveLength(lines);
    expect(recordingOf(id).recorded).toBe(recorded);
  });
});
