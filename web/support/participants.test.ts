import { describe, expect, it } from 'vitest';
import {
  addAttendee,
  joinedList,
  presenterEndpoint,
  presenterList,
  removeParticipant,
  toggleMuted,
} from './participants';

describe('presenterEndpoint', () => {
  const offered = [{ machine_id: 'm-ws-014' }, { machine_id: 'm-srv-002' }];
  it.each<[string, string, { machine_id: string }[], string]>([
    ['the chosen endpoint', 'm-srv-002', offered, 'm-srv-002'],
    ['the chosen endpoint, trimmed', '  m-srv-002 ', offered, 'm-srv-002'],
    ['nothing chosen: the first endpoint offered', '', offered, 'm-ws-014'],
    ['blanks count as nothing chosen', '   ', offered, 'm-ws-014'],
    ['nothing chosen and nothing offered', '', [], 'presenter'],
  ])('%s', (_case, chosen, list, expected) => {
    expect(presenterEndpoint(chosen, list)).toBe(expected);
  });
});

describe('addAttendee', () => {
  const presenter = presenterList('m-ws-014');
  const ids = (list: { id: string; name: string }[]): string[] => list.map((p) => `${p.id}/${p.name}`);

  it.each<[string, () => ReturnType<typeof addAttendee>, string[]]>([
    [
      'the first attendee after a start is attendee 1',
      () => addAttendee(presenter),
      ['m-ws-014/m-ws-014 (you — presenter)', 'att-1/attendee 1'],
    ],
    [
      'numbers follow the count before the addition',
      () => addAttendee(addAttendee(presenter)),
      ['m-ws-014/m-ws-014 (you — presenter)', 'att-1/attendee 1', 'att-2/attendee 2'],
    ],
    [
      'after a removal the counted id is taken: the next free number, also in the name',
      () => addAttendee(removeParticipant(addAttendee(addAttendee(presenter)), 'att-1')),
      ['m-ws-014/m-ws-014 (you — presenter)', 'att-2/attendee 2', 'att-3/attendee 3'],
    ],
    ['an empty list starts at attendee 0', () => addAttendee([]), ['att-0/attendee 0']],
    [
      'a joined presentation counts its own row',
      () => addAttendee(joinedList()),
      ['me/you (attendee)', 'att-1/attendee 1'],
    ],
  ])('%s', (_case, build, expected) => {
    const list = build();
    expect(ids(list)).toEqual(expected);
    expect(new Set(list.map((p) => p.id)).size).toBe(list.length);
  });
});

describe('toggleMuted and removeParticipant act on one row', () => {
  const list = addAttendee(addAttendee(presenterList('m-ws-014')));
  it.each<[string, () => ReturnType<typeof toggleMuted>, boolean[]]>([
    ['mute', () => toggleMuted(list, 'att-1'), [false, true, false]],
    ['mute twice', () => toggleMuted(toggleMuted(list, 'att-1'), 'att-1'), [false, false, false]],
    ['remove', () => removeParticipant(list, 'att-2'), [false, false]],
  ])('%s', (_case, act, muted) => {
    expect(act().map((p) => p.muted)).toEqual(muted);
  });
});
