import { describe, expect, it } from 'vitest';
import type { Agent } from '../demo';
import { rowKeys } from './endpoint-rows';

const agent = (machine_id: string): Agent => ({ machine_id, hostname: `h${machine_id}`, tags: [], version: '', status: 'online' });

describe('rowKeys', () => {
  it.each([
    [['a', 'b'], ['a', 'b']],
    [['a', 'a', 'b'], ['a', 'a\u00001', 'b']],
    [['', ''], ['\u00000', '\u00001']],
  ])('%j get %j', (ids, keys) => {
    const agents = ids.map(agent);
    const map = rowKeys(agents);
    expect(agents.map((a) => map.get(a))).toEqual(keys);
  });
});
