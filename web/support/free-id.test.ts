import { describe, expect, it } from 'vitest';
import { freeNumberedId } from './free-id';

describe('freeNumberedId', () => {
  it.each<[string, number, string[], string, number]>([
    ['the start number when free', 3, ['inv-1', 'inv-2'], 'inv-new-3', 3],
    ['an empty list', 1, [], 'inv-new-1', 1],
    ['the next number when the start is taken', 2, ['inv-new-2'], 'inv-new-3', 3],
    ['past a run of taken numbers', 2, ['inv-new-2', 'inv-new-3', 'inv-new-4'], 'inv-new-5', 5],
    ['a gap below the start is not reused', 3, ['inv-new-1', 'inv-new-3'], 'inv-new-4', 4],
    ['ids of another prefix do not count', 1, ['inv-1', 'att-1'], 'inv-new-1', 1],
  ])('%s', (_case, start, taken, id, n) => {
    expect(freeNumberedId('inv-new-', start, taken)).toEqual({ id, n });
  });
});
