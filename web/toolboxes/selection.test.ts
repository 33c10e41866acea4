import { describe, expect, it } from 'vitest';
import { allSelected, selectableIds, selectedAmong, toggleAll, toggleOne } from './selection';
import { agent } from '../demo/agent.fixture';

describe('selectableIds', () => {
  it.each([
    [[], []],
    [
      ['a', 'b'],
      ['a', 'b'],
    ],
    [
      ['a', 'b', 'a'],
      ['a', 'b'],
    ],
    [['', 'a', ''], ['a']],
    [
      ['.', '..', '...', 'a/b', '%2e%2e'],
      ['...', 'a/b', '%2e%2e'],
    ],
  ])('%j gives %j', (ids, expected) => {
    expect(selectableIds(ids.map((id) => agent({ machine_id: id })))).toEqual(expected);
  });
});

describe('counts of a selection', () => {
  it.each([
    ['nothing selected', ['a', 'b'], [], [], false],
    ['one of two', ['a', 'b'], ['b'], ['b'], false],
    ['all, in list order', ['a', 'b', 'c'], ['c', 'a', 'b'], ['a', 'b', 'c'], true],
    ['ids no longer listed do not count', ['a', 'b'], ['a', 'gone', 'old'], ['a'], false],
    ['all listed plus gone ones', ['a'], ['a', 'gone'], ['a'], true],
    ['an empty list is never all selected', [], ['gone'], [], false],
  ])('%s', (_case, ids, selected, among, all) => {
    const selection = new Set(selected);
    expect(selectedAmong(ids, selection)).toEqual(among);
    expect(allSelected(ids, selection)).toBe(all);
  });
});

describe('toggleAll', () => {
  it.each([
    ['selects every listed id', ['a', 'b'], ['a', 'b'], [], ['a', 'b']],
    ['completes a partial selection', ['a', 'b', 'c'], ['a', 'b', 'c'], ['b'], ['a', 'b', 'c']],
    ['with all selected clears everything, gone ids too', ['a', 'b'], ['a', 'b'], ['a', 'b', 'gone'], []],
    ['under a filter adds only the shown ids', ['a', 'b', 'c'], ['b'], ['c'], ['b', 'c']],
    ['under a filter clears only the shown ids', ['a', 'b', 'c'], ['b'], ['b', 'c', 'gone'], ['c']],
  ])('%s', (_case, listed, shown, selected, expected) => {
    expect([...toggleAll(listed, shown, new Set(selected))].sort()).toEqual(expected);
  });
});

describe('toggleOne', () => {
  it.each([
    [[], 'a', true, ['a']],
    [['a'], 'a', true, ['a']],
    [['a', 'b'], 'a', false, ['b']],
    [['b'], 'a', false, ['b']],
  ])('%j with %j set to %s', (selected, id, on, expected) => {
    const before = new Set(selected);
    expect([...toggleOne(before, id, on)].sort()).toEqual(expected);
    expect([...before]).toEqual(selected);
  });
});
