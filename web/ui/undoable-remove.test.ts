import { describe, expect, it } from 'vitest';
import { restoreAt } from './undoable-remove';

const id = (s: string): string => s;

describe('restoreAt', () => {
  it.each([
    ['back in the middle', ['a', 'c'], 'b', 1, ['a', 'b', 'c']],
    ['back at the start', ['b', 'c'], 'a', 0, ['a', 'b', 'c']],
    ['at the end once the list is shorter', ['a'], 'c', 2, ['a', 'c']],
    ['into an empty list', [], 'a', 3, ['a']],
    ['not twice', ['a', 'b'], 'b', 1, ['a', 'b']],
    ['a negative place counts as the start', ['b'], 'a', -1, ['a', 'b']],
  ])('%s', (_case, list, item, index, expected) => {
    expect(restoreAt(list, item, index, id)).toEqual(expected);
  });
});
