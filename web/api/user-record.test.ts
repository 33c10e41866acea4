import { describe, expect, it } from 'vitest';
import type { ConsoleUser } from './types';
import { normaliseUser, normaliseUsers } from './user-record';

const full: ConsoleUser = {
  id: 'u1',
  username: 'w.marlow',
  display_name: 'Wendell Marlow',
  role: 'admin',
  mfa_enabled: true,
};

describe('normaliseUser', () => {
  it.each<[string, Record<string, unknown>, ConsoleUser]>([
    ['a full record stays as it is', { ...full }, full],
    ['an unknown role is kept as text', { ...full, role: 'auditor' }, { ...full, role: 'auditor' }],
    [
      'names that are not text become empty',
      { ...full, username: 42, display_name: { first: 'W' } },
      { ...full, username: '', display_name: '' },
    ],
    [
      'a missing display name is empty',
      { id: 'u2', username: 'a.tech', role: 'technician', mfa_enabled: true },
      { id: 'u2', username: 'a.tech', display_name: '', role: 'technician', mfa_enabled: true },
    ],
    ['MFA given as text counts as not enabled', { ...full, mfa_enabled: 'true' }, { ...full, mfa_enabled: false }],
    ['an empty record', {}, { id: '', username: '', display_name: '', role: '', mfa_enabled: false }],
  ])('%s', (_case, raw, expected) => {
    expect(normaliseUser(raw)).toEqual(expected);
  });
});

describe('normaliseUsers', () => {
  it.each<[string, unknown, number]>([
    ['a list of records', [full, full], 2],
    ['entries that are not records are left out', [full, null, 'u', [full], 3], 1],
    ['an answer that is not a list', { users: [full] }, 0],
    ['nothing', undefined, 0],
  ])('%s', (_case, raw, count) => {
    expect(normaliseUsers(raw)).toHaveLength(count);
  });
});
