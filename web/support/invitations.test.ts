import { afterEach, describe, expect, it, vi } from 'vitest';
import type { Invitation } from '../demo/types';
import {
  drawInvitationCode,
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
    expect(newInvitation(list, '2026-12-15T10:42:13.456Z', () => 4711)).toEqual({
      id,
      name,
      created_at: '2026-12-15T10:42:13.456Z',
      creator: 'w.marlow',
      code: 'INV-4711',
      expires: '2026-09-30',
      _new: true,
    });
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
    const created = newInvitation([...afterRemoval, inv('inv-new-3')], 'now', () => 1234);
    const list = [...afterRemoval, inv('inv-new-3')];
    const saved = saveInvitation(list, created, { name: created.name, expires: created.expires });
    expect(saved.slice(0, list.length)).toEqual(list);
    expect(saved).toHaveLength(list.length + 1);
    expect(new Set(saved.map((i) => i.id)).size).toBe(saved.length);
  });
});
