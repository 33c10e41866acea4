import { describe, expect, it } from 'vitest';
import { demoAgents } from '../demo';
import { agent } from '../demo/agent.fixture';
import { completeQuery, parseQuery } from './endpoint-query';
import { filterFleet, prepareFleet } from './fleet';

// The demo endpoints (with their telemetry) and a few without any.
const fleet = prepareFleet([
  ...demoAgents,
  agent({ machine_id: 'm-x1', hostname: 'lab-x1', tags: ['Lab', 'linux'], status: 'unknown' }),
  agent({ machine_id: 'm-x2', hostname: 'x2 "quoted"', tags: ['lab'], status: 'offline' }),
]);
const hosts = (query: string): string[] => filterFleet(fleet, query).map((e) => e.agent.hostname);

describe('a search that understands fields', () => {
  it.each([
    ['status:online', ['acct-ws-014', 'dc-srv-002']],
    ['status:idle', ['vdi-pool-221']],
    ['status:offline', ['sales-ws-088', 'x2 "quoted"']],
    ['STATUS:Online', ['acct-ws-014', 'dc-srv-002']],
    ['status:online|idle', ['acct-ws-014', 'dc-srv-002', 'vdi-pool-221']],
    ['status:unknown', ['lab-x1']],
    ['status:onl', []],
    ['tag:lab', ['lab-x1', 'x2 "quoted"']],
    ['tag:server', ['dc-srv-002']],
    ['-tag:lab', ['acct-ws-014', 'dc-srv-002', 'vdi-pool-221', 'sales-ws-088']],
    ['os:windows', ['acct-ws-014', 'dc-srv-002']],
    ['os:"Windows Server"', ['dc-srv-002']],
    ['os:"windows server', ['dc-srv-002']],
    ['user:acme', ['acct-ws-014']],
    ['ip:10.0.', ['acct-ws-014', 'dc-srv-002', 'sales-ws-088']],
    ['ip:10.0.1.', ['dc-srv-002']],
    ['id:m-x', ['lab-x1', 'x2 "quoted"']],
    ['cpu>20', ['acct-ws-014']],
    ['cpu>=17', ['acct-ws-014', 'dc-srv-002']],
    ['cpu<17', ['vdi-pool-221', 'sales-ws-088', 'lab-x1', 'x2 "quoted"']],
    ['cpu<=7 cpu>0', ['vdi-pool-221']],
    ['cpu=40', ['acct-ws-014']],
    ['cpu:40', ['acct-ws-014']],
    ['mem>=50', ['acct-ws-014', 'dc-srv-002']],
    ['sessions>0', ['acct-ws-014', 'dc-srv-002', 'vdi-pool-221']],
    ['sessions>1', ['dc-srv-002']],
    ['-sessions>0', ['sales-ws-088', 'lab-x1', 'x2 "quoted"']],
    ['status:online -tag:server', ['acct-ws-014']],
    ['status:online srv', ['dc-srv-002']],
    ['srv status:online', ['dc-srv-002']],
    ['tag:lab "quoted"', ['x2 "quoted"']],
    // A field still without its value keeps every endpoint while it is typed.
    ['tag:', fleet.map((e) => e.agent.hostname)],
    ['cpu>', fleet.map((e) => e.agent.hostname)],
  ])('%s keeps %j', (query, expected) => {
    expect(hosts(query)).toEqual(expected);
  });

  it.each([
    ['no field: the text as typed, blanks kept', '  Server ', '  server '],
    ['an unknown key is plain text', 'win:11', 'win:11'],
    ['a number field with a word is plain text', 'cpu>high', 'cpu>high'],
    ['a leading minus without a field is plain text', '-7', '-7'],
    ['quotes stay as typed without a field', '"x2', '"x2'],
    ['beside a field the other words, by single blanks, unquoted', 'a  "b c"  tag:x d', 'a b c d'],
  ])('%s', (_case, query, text) => {
    expect(parseQuery(query).text).toBe(text);
  });

  it('reads a negated, quoted, many-valued term', () => {
    expect(hosts('-tag:"Lab|win11"')).toEqual(['dc-srv-002', 'vdi-pool-221', 'sales-ws-088']);
    expect(parseQuery('mem>=50 x').terms).toHaveLength(1);
  });
});

describe('completing a search', () => {
  const labels = (query: string): string[] => completeQuery(fleet, query).map((c) => c.label);

  it.each([
    ['s', ['status:', 'sessions>']],
    ['-t', ['-tag:']],
    ['i', ['ip:', 'id:']],
    ['win', []],
    ['', []],
    ['tag:lab ', []],
  ])('keys for %j', (query, expected) => {
    expect(labels(query)).toEqual(expected);
  });

  it('offers the values of a field with their counts, most frequent first', () => {
    expect(completeQuery(fleet, 'status:').map((c) => [c.label, c.count])).toEqual([
      ['online', 2],
      ['offline', 2],
      ['idle', 1],
      ['unknown', 1],
    ]);
    expect(completeQuery(fleet, 'x tag:w')).toEqual([
      { label: 'win11', count: 1, query: 'x tag:win11 ' },
      { label: 'win-server', count: 1, query: 'x tag:win-server ' },
    ]);
  });

  it('quotes a value with blanks, keeps the minus, and drops a value typed in full', () => {
    expect(completeQuery(fleet, '-os:server')).toEqual([
      { label: 'Windows Server 2022', count: 1, query: '-os:"Windows Server 2022" ' },
    ]);
    expect(labels('status:online')).toEqual([]);
    expect(labels('cpu>')).toEqual([]);
  });
});
