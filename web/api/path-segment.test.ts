import { describe, expect, it } from 'vitest';
import { PathSegmentError, pathSegment, requiredPathSegment, wellFormed } from './path-segment';

const megabyte = 'm'.repeat(1 << 20);

describe('pathSegment', () => {
  it.each<[string, string, string | null]>([
    ['an ordinary id', 'm-ws-014', 'm-ws-014'],
    ['a lone high surrogate', '\ud800', '%EF%BF%BD'],
    ['a lone low surrogate inside text', 'a\udc00b', 'a%EF%BF%BDb'],
    ['a surrogate pair stays one character', 'x\ud83d\ude00', 'x%F0%9F%98%80'],
    ['a reversed pair is two lone surrogates', '\ude00\ud83d', '%EF%BF%BD%EF%BF%BD'],
    ['NUL', 'a\u0000b', 'a%00b'],
    ['right-to-left and directional marks', '\u202egnp.exe\u200f', '%E2%80%AEgnp.exe%E2%80%8F'],
    ['slashes, query and fragment marks', '../a?b#c', '..%2Fa%3Fb%23c'],
    ['"." is a path step', '.', null],
    ['".." is a path step', '..', null],
    ['three dots are a name', '...', '...'],
    ['empty', '', ''],
  ])('%s', (_case, text, segment) => {
    expect(pathSegment(text)).toBe(segment);
  });

  it('encodes 1 MB without failing', () => {
    expect(pathSegment(megabyte)).toBe(megabyte);
    expect(pathSegment(`${megabyte}\ud800`)).toHaveLength(megabyte.length + 9);
  });
});

describe('requiredPathSegment', () => {
  it.each(['.', '..'])('refuses %j with a failure that names it', (text) => {
    expect(() => requiredPathSegment(text)).toThrow(PathSegmentError);
    expect(() => requiredPathSegment(text)).toThrow(`"${text}"`);
  });

  it('passes an encodable id through the same encoding', () => {
    expect(requiredPathSegment('rack 3/\ud800')).toBe('rack%203%2F%EF%BF%BD');
  });
});

describe('wellFormed', () => {
  it.each([
    ['\ud800', '\ufffd'],
    ['ok\ud83d\ude00', 'ok\ud83d\ude00'],
    ['\udfff\ud800\udc00\ud800', '\ufffd\ud800\udc00\ufffd'],
  ])('%j', (text, expected) => {
    expect(wellFormed(text)).toBe(expected);
  });
});
