import { describe, expect, it } from 'vitest';
import { uniqueKeys } from './unique-keys';

describe('uniqueKeys', () => {
  it.each([
    ['distinct keys stay', ['a', 'b'], ['a', 'b']],
    ['repeats are numbered by their earlier uses', ['a', 'a', 'b', 'a'], ['a', 'a\u00001', 'b', 'a\u00002']],
    ['empty keys are always numbered', ['', '', 'a'], ['\u00000', '\u00001', 'a']],
    ['a key that looks numbered is skipped over', ['a\u00001', 'a', 'a'], ['a\u00001', 'a', 'a\u00002']],
    ['no items', [], []],
  ])('%s: %j', (_case, ids, keys) => {
    expect(uniqueKeys(ids, (id) => id)).toEqual(keys);
  });
});
