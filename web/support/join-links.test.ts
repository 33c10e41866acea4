import { describe, expect, it } from 'vitest';
import { supportPortalHost } from '../settings';
import { invitationJoinLink, presentationJoinCode, presentationJoinLink } from './join-links';

describe('invitationJoinLink', () => {
  it.each([
    ['ONB-3905', `https://${supportPortalHost}/join?code=ONB-3905`],
    ['INV-1000', `https://${supportPortalHost}/join?code=INV-1000`],
  ])('%s', (code, link) => {
    expect(invitationJoinLink(code)).toBe(link);
  });
});

describe('presentationJoinCode', () => {
  it.each<[string, string | undefined, string]>([
    ['a stub id ends in the time: its last six digits', 'stub-present-m-ws-014-1767225600123', '600-123'],
    ['a server id: the last six letters and digits in capitals', 'sess-2001', 'SS2-001'],
    ['a joined code of the placeholder form comes back as it was typed', 'join-abc-123', 'ABC-123'],
    ['exactly six kept characters', 'a1-b2-c3', 'A1B-2C3'],
    ['a short id is filled from the start of the filler word', 'ab1', 'AB1-ROO'],
    ['five characters take one filler letter', 'xyz12', 'XYZ-12R'],
    ['an empty id is the filler word alone', '', 'ROO-KVL'],
    ['a missing id is the filler word alone', undefined, 'ROO-KVL'],
    ['blanks and punctuation only', ' -_.:/ ', 'ROO-KVL'],
    ['non-ASCII letters and digits are dropped', 'sitzung-ÄÖÜ-٣٤-ñ9', 'TZU-NG9'],
  ])('%s', (_case, sessionId, code) => {
    const joinCode = presentationJoinCode(sessionId);
    expect(joinCode).toBe(code);
    expect(joinCode).toHaveLength(7);
  });
});

describe('presentationJoinLink', () => {
  it.each<[string, { session_id?: string }, string | null]>([
    [
      'the session id as it is, then the join code',
      { session_id: 'sess-2001' },
      'rookvale://present/sess-2001?code=SS2-001',
    ],
    ['a grant without session id has an empty segment', {}, 'rookvale://present/?code=ROO-KVL'],
    ['an empty session id has an empty segment', { session_id: '' }, 'rookvale://present/?code=ROO-KVL'],
    [
      'a query mark, equals sign and ampersand stay in the segment',
      { session_id: 's?code=X&y=1' },
      'rookvale://present/s%3Fcode%3DX%26y%3D1?code=ODE-XY1',
    ],
    ['a hash stays in the segment', { session_id: 'sess#2001' }, 'rookvale://present/sess%232001?code=SS2-001'],
    ['slashes add no path segment', { session_id: '../admin/7' }, 'rookvale://present/..%2Fadmin%2F7?code=ADM-IN7'],
    [
      'a blank and non-ASCII letters are encoded',
      { session_id: 'sitzung ä1' },
      'rookvale://present/sitzung%20%C3%A41?code=TZU-NG1',
    ],
    ['a lone surrogate is sent as U+FFFD', { session_id: 's1\ud800' }, 'rookvale://present/s1%EF%BF%BD?code=S1R-OOK'],
    [
      'NUL and right-to-left marks are encoded',
      { session_id: '\u0000\u202eab' },
      'rookvale://present/%00%E2%80%AEab?code=ABR-OOK',
    ],
    ['"." cannot form a link', { session_id: '.' }, null],
    ['".." cannot form a link', { session_id: '..' }, null],
  ])('%s', (_case, grant, link) => {
    expect(presentationJoinLink(grant)).toBe(link);
  });
});
