import { afterEach, describe, expect, it, vi } from 'vitest';
import { PathSegmentError } from './path-segment';
import { postScript, readScriptAnswer } from './script-request';

const body = { script: 'echo', entities: [], phase_hints: [] };

afterEach(() => vi.unstubAllGlobals());

function fakeFetch(): ReturnType<typeof vi.fn> {
  const fetch = vi.fn(async () => new Response('{"return_status":0}', { status: 200 }));
  vi.stubGlobal('fetch', fetch);
  return fetch;
}

describe('postScript', () => {
  it.each([
    ['an ordinary id', 'm-ws-014', '/api/v1/agents/m-ws-014/scripts'],
    ['a lone surrogate becomes U+FFFD', 'm\ud800', '/api/v1/agents/m%EF%BF%BD/scripts'],
    ['NUL and a right-to-left mark', '\u0000\u202e', '/api/v1/agents/%00%E2%80%AE/scripts'],
    ['slashes stay in the segment', '../users', '/api/v1/agents/..%2Fusers/scripts'],
  ])('%s', async (_case, id, url) => {
    const fetch = fakeFetch();
    await postScript(id, body, new AbortController().signal);
    expect(fetch).toHaveBeenCalledWith(url, expect.anything());
  });

  it.each(['.', '..'])('refuses %j without sending', async (id) => {
    const fetch = fakeFetch();
    await expect(postScript(id, body, new AbortController().signal)).rejects.toThrow(PathSegmentError);
    expect(fetch).not.toHaveBeenCalled();
  });
});

describe('readScriptAnswer', () => {
  it.each<[string, unknown, { return_status: number; summary: string }]>([
    ['a full answer', { return_status: 3010, summary: 'reboot' }, { return_status: 3010, summary: 'reboot' }],
    ['no fields', {}, { return_status: 0, summary: 'completed' }],
    ['fields of the wrong type', { return_status: '1', summary: 7 }, { return_status: 0, summary: 'completed' }],
    ['an empty summary', { return_status: 2, summary: '' }, { return_status: 2, summary: 'completed' }],
    ['not a record', [1], { return_status: 0, summary: 'completed' }],
    ['null (an empty body)', null, { return_status: 0, summary: 'completed' }],
  ])('%s', (_case, answer, result) => {
    expect(readScriptAnswer(answer)).toEqual(result);
  });
});
