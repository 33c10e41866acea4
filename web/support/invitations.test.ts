import { afterEach, describe, expect, it, vi } from 'vitest';
import type { Invitation } from '../demo/types';
import {
  drawInvitationCode,
  invitationMailto,
  isExpired,
  newInvitation,
  randomCodeNumber,
  saveInvitation,
  type PendingInvitation,
} from './invitations';

const inv = (id: string, code = `C-${id}`): Invitation => ({
  id,
  name: `name ${id}`,
  created_at: '2026-09-08T10:00:00Z',
  creator: 'w.marlow',
  code,
  expires: '2026-09-15',
});

const scripted = (numbers: number[]): (() => number) => {
  const queue = [...numbers];
  return () => queue.shift() ?? 9999;
};

describe('newInvitation', () => {
  it.each<[string, Invitation[], string, string]>([
    ['the count plus one', [inv('inv-1'), inv('inv-2')], 'inv-new-3', 'New invitation 3'],
    ['an empty list', [], 'inv-new-1', 'New invitation 1'],
    [
      'after a removal the counted id may be taken: the next free one',
      [inv('inv-1'), inv('inv-new-2')],
      'inv-new-3',
      'New invitation 3',
    ],
    ['a taken run is skipped', [inv('inv-new-3'), inv('inv-new-4')], 'inv-new-5', 'New invitation 3'],
  ])('%s', (_case, list, id, name) => {
    expect(newInvitation(list, new Date('2026-12-15T10:42:13.456Z'), () => 4711)).toEqual({
      id,
      name,
      created_at: '2026-12-15T10:42:13.456Z',
      creator: 'w.marlow',
      code: 'INV-4711',
      // A week after it is made, as the date field holds it.
      expires: '2026-12-22',
      _new: true,
    });
  });
});

describe('expiry', () => {
  it.each([
    ['the last day of the month', '2026-09-28T12:00:00Z', '2026-10-05'],
    ['across the year', '2026-12-29T08:00:00Z', '2027-01-05'],
  ])('a new invitation made on %s expires a week later', (_case, createdAt, expires) => {
    expect(newInvitation([], new Date(createdAt), () => 1000).expires).toBe(expires);
  });

  const now = Date.parse('2026-09-15T18:00:00Z');
  it.each([
    ['the day before', '2026-09-14', true],
    ['its own day, to its end', '2026-09-15', false],
    ['a later day', '2026-10-01', false],
    ['a text that is no date', 'next friday', false],
    ['empty', '', false],
  ])('an expiry on %s has passed: %s', (_case, expires, expired) => {
    expect(isExpired(expires, now)).toBe(expired);
  });
});

describe('invitationMailto', () => {
  const link = 'https://support.example/join?code=INV-1234';
  const parts = (mailto: string | null) => {
    const url = new URL(mailto ?? 'mailto:');
    return {
      to: decodeURIComponent(url.pathname),
      subject: url.searchParams.get('subject'),
      body: url.searchParams.get('body'),
      keys: [...url.searchParams.keys()],
    };
  };

  it('addresses the one recipient typed, with the join link and the code in the message', () => {
    expect(parts(invitationMailto('  customer@example.com ', 'INV-1234', link))).toEqual({
      to: 'customer@example.com',
      subject: 'Remote support invitation',
      body: `Join the remote support session: ${link} (code INV-1234)`,
      keys: ['subject', 'body'],
    });
  });

  it.each([
    ['a second recipient', 'a@example.com,b@example.com'],
    ['a list by semicolon', 'a@example.com;b@example.com'],
    ['a blank inside', 'a@example.com b@example.com'],
    ['no domain', 'customer'],
    ['nothing', '   '],
    ['a header after the address', 'x@example.com?bcc=spy@example.com'],
  ])('refuses %s', (_case, to) => {
    expect(invitationMailto(to, 'INV-1', link)).toBeNull();
  });

  it.each([
    ['a header', 'x?bcc=y@example.com'],
    ['a body', 'x&body=phish@example.com'],
    ['an encoded header', 'x%3Fcc=spy@example.com'],
    ['a fragment', 'x#cc=y@example.com'],
  ])('keeps %s typed into the address inside the address', (_case, to) => {
    const mailto = invitationMailto(to, 'INV-1', link) ?? '';
    expect(parts(mailto).keys).toEqual(['subject', 'body']);
    expect(parts(mailto).to).toBe(to);
    expect(mailto.indexOf('?')).toBe(mailto.indexOf('?subject='));
  });
});

describe('drawInvitationCode', () => {
  it.each<[string, Invitation[], number[], string]>([
    ['the first draw when free', [inv('a', 'ONB-3905')], [3905], 'INV-3905'],
    [
      'a clash with a stored code is drawn again',
      [inv('a', 'INV-1000'), inv('b', 'INV-2000')],
      [1000, 2000, 4321],
      'INV-4321',
    ],
  ])('%s', (_case, list, draws, code) => {
    expect(drawInvitationCode(list, scripted(draws))).toBe(code);
  });
});

describe('randomCodeNumber', () => {
  afterEach(() => vi.restoreAllMocks());

  it.each<[string, number[], number]>([
    ['the smallest draw', [0], 1000],
    ['the top of the range', [8999], 9999],
    ['the range wraps', [9000], 1000],
    ['the biased top of the 32-bit range is drawn again', [4294962000, 4294967295, 5], 1005],
  ])('%s', (_case, draws, expected) => {
    const queue = [...draws];
    vi.spyOn(crypto, 'getRandomValues').mockImplementation(<T extends ArrayBufferView | null>(cell: T): T => {
      (cell as unknown as Uint32Array)[0] = queue.shift() ?? 0;
      return cell;
    });
    expect(randomCodeNumber()).toBe(expected);
  });

  it('stays within 1000 to 9999 with the real generator', () => {
    for (let i = 0; i < 200; i += 1) {
      const n = randomCodeNumber();
      expect(n >= 1000 && n <= 9999 && Number.isInteger(n)).toBe(true);
    }
  });
});

describe('saveInvitation', () => {
  const stored = [inv('inv-1', 'ONB-3905'), inv('inv-2', 'TMP-2563'), inv('inv-3', 'XYZ-1111')];
  const edits = { name: 'Renamed', expires: 'end of month' };
  const fresh = (id: string): PendingInvitation => ({ ...inv(id, 'INV-4711'), _new: true });

  it.each<[string, Invitation[], PendingInvitation, Invitation[]]>([
    [
      'an edited invitation keeps its place, code and creation time',
      stored,
      { ...stored[1], name: 'ignored', code: 'TMP-2563' },
      [stored[0], { ...stored[1], name: 'Renamed', expires: 'end of month' }, stored[2]],
    ],
    [
      'a new one is appended without its mark',
      stored,
      fresh('inv-new-4'),
      [...stored, { ...inv('inv-new-4', 'INV-4711'), name: 'Renamed', expires: 'end of month' }],
    ],
    [
      'a new one whose id was taken meanwhile gets a free id',
      [...stored, inv('inv-new-4')],
      fresh('inv-new-4'),
      [...stored, inv('inv-new-4'), { ...inv('inv-new-5', 'INV-4711'), name: 'Renamed', expires: 'end of month' }],
    ],
  ])('%s', (_case, list, pending, expected) => {
    const saved = saveInvitation(list, pending, edits);
    expect(saved).toEqual(expected);
    expect(saved.every((i) => !('_new' in i))).toBe(true);
  });

  it('removing one, then creating and saving, adds a row and changes no other', () => {
    const afterRemoval = stored.filter((i) => i.id !== 'inv-2');
    const created = newInvitation([...afterRemoval, inv('inv-new-3')], new Date(), () => 1234);
    const list = [...afterRemoval, inv('inv-new-3')];
    const saved = saveInvitation(list, created, { name: created.name, expires: created.expires });
    expect(saved.slice(0, list.length)).toEqual(list);
    expect(saved).toHaveLength(list.length + 1);
    expect(new Set(saved.map((i) => i.id)).size).toBe(saved.length);
  });
});
