import { describe, expect, it } from 'vitest';
import { demoAgents } from '../demo';
import { answerText, assistantBody, stubReply, tickScope } from './assistant';

describe('answerText', () => {
  it.each<[string, unknown, string]>([
    ['the answer member', { answer: 'All green.', reply: 'no', text: 'no' }, 'All green.'],
    ['a reply without an answer', { reply: 'Two alerts.' }, 'Two alerts.'],
    ['an empty answer falls through to text', { answer: '', text: 'From text.' }, 'From text.'],
    [
      'null, false and 0 count as empty',
      { answer: null, reply: false, text: 0 },
      '{"answer":null,"reply":false,"text":0}',
    ],
    ['a number member shows as its JSON', { answer: 42 }, '42'],
    ['true shows as its JSON', { reply: true }, 'true'],
    ['an object member shows as its JSON', { answer: { ok: 1, hosts: ['a'] } }, '{"ok":1,"hosts":["a"]}'],
    ['a list member shows as its JSON', { text: [] }, '[]'],
    ['markup stays text', { answer: '<b>bold</b>' }, '<b>bold</b>'],
    ['an object without the members', { status: 'ok' }, '{"status":"ok"}'],
    ['an empty body', null, 'null'],
    ['nothing at all', undefined, 'null'],
    ['a body that is not JSON', '<!doctype html><p>"hi"</p>', '"<!doctype html><p>\\"hi\\"</p>"'],
    ['a JSON list', [{ answer: 'x' }], '[{"answer":"x"}]'],
    ['a JSON number', 7, '7'],
  ])('%s', (_case, response, text) => {
    expect(answerText(response)).toBe(text);
  });
});

describe('assistantBody', () => {
  it.each<[string[], string, string]>([
    [['m-srv-002', 'm-ws-014'], 'disk?', '{"scope":["m-srv-002","m-ws-014"],"prompt":"disk?"}'],
    [[], 'hello', '{"scope":[],"prompt":"hello"}'],
  ])('%j and %s', (scope, prompt, body) => {
    expect(assistantBody(scope, prompt)).toBe(body);
  });
});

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
