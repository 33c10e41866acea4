import { describe, expect, it } from 'vitest';
import { demoAgents } from '../demo';
import { stubReply, tickScope } from './assistant';

describe('stubReply', () => {
  it.each<[string, string[], string]>([
    [
      'nothing in scope',
      [],
      'No endpoints are in scope yet — select one or more machines on the left, then ask again. (Assistant endpoint not wired; this is a stub reply.)',
    ],
    [
      'two endpoints, one online and one idle (idle is not online), hostnames in table order',
      ['m-vdi-221', 'm-ws-014'],
      'Scoped to 2 endpoint(s): acct-ws-014, vdi-pool-221. 1/2 report online. I would query telemetry/sessions for "why slow?" and summarize here once POST /api/v1/assistant/query is live. (Stub reply.)',
    ],
    [
      'every demo endpoint',
      ['m-ws-088', 'm-ws-014', 'm-srv-002', 'm-vdi-221'],
      'Scoped to 4 endpoint(s): acct-ws-014, dc-srv-002, vdi-pool-221, sales-ws-088. 2/4 report online. I would query telemetry/sessions for "why slow?" and summarize here once POST /api/v1/assistant/query is live. (Stub reply.)',
    ],
  ])('%s', (_case, scope, reply) => {
    expect(stubReply('why slow?', scope, demoAgents)).toBe(reply);
  });
});

describe('tickScope', () => {
  it.each<[string, string[], string, boolean, string[]]>([
    ['ticking appends', ['b'], 'a', true, ['b', 'a']],
    ['unticking removes', ['b', 'a', 'c'], 'a', false, ['b', 'c']],
    ['ticking a ticked id keeps its place', ['a', 'b'], 'a', true, ['a', 'b']],
    ['unticking an absent id changes nothing', ['a'], 'z', false, ['a']],
  ])('%s', (_case, scope, id, ticked, expected) => {
    expect(tickScope(scope, id, ticked)).toEqual(expected);
  });
});
