import { describe, expect, it } from 'vitest';
import { demoAgents, type Agent } from '../demo';
import { filterFleet, prepareFleet } from './fleet';
import { endpointSearchText } from './search';

const filtered = (agents: readonly Agent[], query: string): string[] =>
  filterFleet(prepareFleet(agents), query, 'all').map((e) => e.agent.hostname);
const matching = (query: string): string[] => filtered(demoAgents, query);

describe('searching the endpoint list', () => {
  it.each([
    ['', ['acct-ws-014', 'dc-srv-002', 'vdi-pool-221', 'sales-ws-088']],
    ['server', ['dc-srv-002']],
    ['win', ['acct-ws-014', 'dc-srv-002']],
    ['10.0.1', ['dc-srv-002']],
    ['SALES', ['sales-ws-088']],
    ['m-vdi', ['vdi-pool-221']],
    ['014 m-ws', ['acct-ws-014']],
    ['accounting win11 10.0.3', ['acct-ws-014']],
    ['221 m-vdi-221 vdi', ['vdi-pool-221']],
    [' server', ['dc-srv-002']],
    ['server ', ['dc-srv-002']],
    ['  server', []],
    ['srv 002', []],
    ['no-such-machine', []],
  ])('the query %j keeps %j', (query, hostnames) => {
    expect(matching(query)).toEqual(hostnames);
  });

  it('joins hostname, machine id, tags and IP by single blanks, in that order', () => {
    expect(endpointSearchText(demoAgents[1], '10.0.1.2')).toBe('dc-srv-002 m-srv-002 server win-server 10.0.1.2');
  });

  it.each<[string, Agent, string, boolean]>([
    [
      'without tags or telemetry, between id and nothing',
      { machine_id: 'm-x', hostname: 'h-x', tags: [], version: '', status: '' },
      'h-x m-x',
      true,
    ],
    [
      'markup in a hostname is plain text',
      { machine_id: 'm-y', hostname: '<b>bold</b>', tags: [], version: '', status: '' },
      '<b>',
      true,
    ],
    [
      'an upper-case hostname matches a lower-case query',
      { machine_id: 'm-z', hostname: 'DC-ZULU', tags: [], version: '', status: '' },
      'zulu',
      true,
    ],
  ])('%s', (_case, agent, query, expected) => {
    expect(filtered([agent], query)).toEqual(expected ? [agent.hostname] : []);
  });
});
