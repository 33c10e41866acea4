import { describe, expect, it } from 'vitest';
import { demoAgents } from '../demo';
import { agent } from '../demo/agent.fixture';
import type { Agent } from '../api';
import { filterFleet, prepareFleet } from './fleet';

const filtered = (agents: readonly Agent[], query: string): string[] =>
  filterFleet(prepareFleet(agents), query).map((e) => e.agent.hostname);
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

describe('the one search of the endpoint lists, in Access and Toolboxes', () => {
  const list = [
    agent({ machine_id: 'm-1', hostname: 'Acct-WS', tags: ['accounting'] }),
    agent({ machine_id: 'm-2', hostname: 'dc-srv', tags: ['server'], status: 'offline' }),
    agent({ machine_id: 'm-3', hostname: 'vdi', tags: [], status: '' }),
    // An endpoint of the demo telemetry, found by its IP too.
    agent({ machine_id: 'm-srv-002', hostname: 'dc-srv-002', tags: ['server'] }),
  ];
  const entries = prepareFleet(list);
  it.each([
    ['', ['m-1', 'm-2', 'm-3', 'm-srv-002']],
    ['acct', ['m-1']],
    ['ACCOUNTING', ['m-1']],
    ['10.0.1', ['m-srv-002']],
    ['002 m-srv', ['m-srv-002']],
    ['offline', []],
    ['status:offline', ['m-2']],
    ['m-', ['m-1', 'm-2', 'm-3', 'm-srv-002']],
    [' m-3', ['m-3']],
    ['m-3 ', ['m-3']],
    ['   ', []],
    ['nothing', []],
  ])('%j keeps %j', (query, ids) => {
    expect(filterFleet(entries, query).map((e) => e.agent.machine_id)).toEqual(ids);
  });
});
