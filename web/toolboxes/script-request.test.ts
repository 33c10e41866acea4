import { afterEach, describe, expect, it, vi } from 'vitest';
import { PathSegmentError } from '../api/path-segment';
import { postScript } from './script-request';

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
