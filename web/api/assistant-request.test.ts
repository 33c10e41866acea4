import { describe, expect, it } from 'vitest';
import { answerText, assistantBody } from './assistant-request';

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
