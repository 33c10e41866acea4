import { describe, expect, it } from 'vitest';
import { parseSavedViews, renamedView, savedViewsText, withView, type SavedView } from './saved-views';

const view = (name: string, query = ''): SavedView => ({
  name,
  query,
  group: 'offline',
  sort: { key: 'cpu', direction: 'desc' },
  layout: 'grid',
  columns: ['hostname', 'cpu'],
});

describe('saved views', () => {
  it('read back as they were written', () => {
    const views = [view('Hot', 'cpu>80'), view('Lab', 'tag:lab')];
    expect(parseSavedViews(savedViewsText(views))).toEqual(views);
  });

  it.each([
    ['not JSON', '{', []],
    ['not a list', '{"name":"x"}', []],
    ['nothing stored', null, []],
    [
      'records without a name, repeated names and unknown parts',
      '[1,{"query":"x"},{"name":" "},{"name":"A","group":"weird","sort":"cpu sideways","layout":"x","columns":"nope","query":5},{"name":"A"}]',
      [
        {
          name: 'A',
          query: '',
          group: 'all',
          sort: { key: 'hostname', direction: 'asc' },
          layout: 'list',
          columns: ['hostname', 'status', 'user', 'ip', 'cpu', 'mem', 'machine_id'],
        },
      ],
    ],
  ])('%s', (_case, raw, expected) => {
    expect(parseSavedViews(raw)).toEqual(expected);
  });

  it('saving a name again replaces that view in its place; a rename onto another name is refused', () => {
    const views = [view('A'), view('B')];
    expect(withView(views, view('A', 'new')).map((v) => [v.name, v.query])).toEqual([
      ['A', 'new'],
      ['B', ''],
    ]);
    expect(renamedView(views, 'A', 'B')).toBeNull();
    expect(renamedView(views, 'A', 'C')?.map((v) => v.name)).toEqual(['C', 'B']);
  });
});
