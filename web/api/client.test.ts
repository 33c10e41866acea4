// @vitest-environment node
import { createServer, type IncomingHttpHeaders, type Server } from 'node:http';
import type { AddressInfo } from 'node:net';
import { afterAll, afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { ApiClient, ApiError, NotJsonAnswerError, RequestTimeoutError, api, requestTimeoutMs } from './client';
import { failureKind, failureText } from './failure';
import { PathSegmentError } from './path-segment';

interface Seen {
  method: string;
  url: string;
  headers: IncomingHttpHeaders;
  body: string;
}

interface Answer {
  /** Never answer: the connection stays open and silent. */
  hang?: boolean;
  status: number;
  /** Reason phrase; undefined for Node's standard one. */
  statusText?: string;
  body?: string;
}

let server: Server;
let origin = '';
let seen: Seen[] = [];
let answer: Answer = { status: 200, body: '' };

function answerWith(next: Answer): void {
  answer = next;
}

function last(): Seen {
  const request = seen.at(-1);
  if (!request) throw new Error('the server saw no request');
  return request;
}

beforeAll(async () => {
  server = createServer((req, res) => {
    const chunks: Buffer[] = [];
    req.on('data', (c: Buffer) => chunks.push(c));
    req.on('end', () => {
      seen.push({
        method: req.method ?? '',
        url: req.url ?? '',
        headers: req.headers,
        body: Buffer.concat(chunks).toString('utf8'),
      });
      if (answer.hang) return;
      if (answer.statusText === undefined) res.writeHead(answer.status);
      else res.writeHead(answer.status, answer.statusText);
      res.end(answer.body ?? '');
    });
  });
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
  origin = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
});

afterAll(async () => {
  server.closeAllConnections();
  await new Promise<void>((resolve) => server.close(() => resolve()));
});

afterEach(() => {
  seen = [];
  answer = { status: 200, body: '' };
  vi.unstubAllGlobals();
});

const client = (token: string | null = null): ApiClient => new ApiClient({ baseUrl: `${origin}/api/v1`, token });

describe('ApiClient creation', () => {
  it.each([
    [undefined, '/api/v1'],
    ['/api/v1', '/api/v1'],
    ['/api/v1/', '/api/v1'],
    ['http://127.0.0.1:9/base/', 'http://127.0.0.1:9/base'],
  ])('base %s becomes %s', (baseUrl, expected) => {
    expect(new ApiClient(baseUrl === undefined ? {} : { baseUrl }).baseUrl).toBe(expected);
  });

  it('gives the shared client the default base and no token', () => {
    expect(api.baseUrl).toBe('/api/v1');
    expect(api.getToken()).toBeNull();
  });

  it('sends to the base followed by the path, whether or not the base ended in "/"', async () => {
    await new ApiClient({ baseUrl: `${origin}/api/v1/` }).request('/agents');
    expect(last().url).toBe('/api/v1/agents');
  });
});

describe('failure answers', () => {
  it.each<[string, Answer, string, unknown]>([
    ['an error field', { status: 503, body: '{"error":"maintenance"}' }, 'maintenance', { error: 'maintenance' }],
    ['an empty body', { status: 503 }, 'Service Unavailable', null],
    ['an empty body and no status text', { status: 503, statusText: '' }, 'request failed', null],
    ['a plain-text body', { status: 502, body: 'upstream down' }, 'Bad Gateway', 'upstream down'],
    ['an empty error field', { status: 500, body: '{"error":""}' }, 'Internal Server Error', { error: '' }],
    [
      'an error field that is not text',
      { status: 500, body: '{"error":{"code":7}}' },
      'Internal Server Error',
      { error: { code: 7 } },
    ],
    ['a JSON list', { status: 404, statusText: 'Nope', body: '[1]' }, 'Nope', [1]],
    ['a custom status text', { status: 418, statusText: 'Short and stout' }, 'Short and stout', null],
    ['a redirect status', { status: 304 }, 'Not Modified', null],
  ])('with %s raise ApiError with the chosen message and the body', async (_case, reply, message, body) => {
    answerWith(reply);
    const err: unknown = await client()
      .request('/x')
      .catch((e: unknown) => e);
    expect(err).toBeInstanceOf(ApiError);
    expect(err).toBeInstanceOf(Error);
    expect(err).toMatchObject({ name: 'ApiError', status: reply.status, message, body });
  });

  it('passes a transport failure on unchanged, not as an ApiError', async () => {
    const closed = createServer();
    await new Promise<void>((resolve) => closed.listen(0, '127.0.0.1', resolve));
    const port = (closed.address() as AddressInfo).port;
    await new Promise<void>((resolve) => closed.close(() => resolve()));

    const err: unknown = await new ApiClient({ baseUrl: `http://127.0.0.1:${port}` })
      .listAgents()
      .catch((e: unknown) => e);
    expect(err).toBeInstanceOf(TypeError);
    expect(err).not.toBeInstanceOf(ApiError);
  });

  it('rethrows the very failure the transport raised', async () => {
    const failure = new TypeError('Failed to fetch');
    vi.stubGlobal('fetch', () => Promise.reject(failure));
    await expect(client().listUsers()).rejects.toBe(failure);
  });
});

describe('success answers', () => {
  it.each([
    ['JSON', '{"a":[1,2]}', { a: [1, 2] }],
    ['JSON text', '"hi"', 'hi'],
    ['JSON null', 'null', null],
    ['an empty body', '', null],
  ])('return %s as read', async (_case, body, expected) => {
    answerWith({ status: 200, body });
    await expect(client().request('/x')).resolves.toEqual(expected);
  });

  // What the desktop shell answers for every path, and a proxy that serves the console page
  // for any address: no server's REST interface answered.
  it.each([
    ['the console document', '<!doctype html><html><body><div id="root"></div></body></html>'],
    ['plain text', 'ok'],
    ['JSON cut short', '{"agents":[{"machine_id":"m-1"'],
    ['a lone word that JSON lacks', 'undefined'],
    ['blanks only', '  \n'],
  ])('fail a success answer whose body is not JSON, %s, as no server answering', async (_case, body) => {
    answerWith({ status: 200, body });
    const err: unknown = await client()
      .request('/x')
      .catch((e: unknown) => e);
    expect(err).toBeInstanceOf(NotJsonAnswerError);
    expect(err).not.toBeInstanceOf(ApiError);
    expect(failureKind(err)).toBe('unreachable');
  });

  it('accepts every status from 200 to 299', async () => {
    answerWith({ status: 299, body: '{"ok":true}' });
    await expect(client().request('/x')).resolves.toEqual({ ok: true });
  });
});

describe('request headers', () => {
  it.each<[string, string | null, RequestInit, string | undefined, string | undefined]>([
    ['no token, no body', null, {}, undefined, undefined],
    ['an empty token', '', { method: 'POST', body: '{}' }, undefined, 'application/json'],
    ['a token', 'x', {}, 'Bearer x', undefined],
    [
      'a token replacing the caller Authorization',
      'x',
      { headers: { Authorization: 'Basic abc' } },
      'Bearer x',
      undefined,
    ],
    [
      'the caller Authorization and no token',
      null,
      { headers: { Authorization: 'Basic abc' } },
      'Basic abc',
      undefined,
    ],
    ['a body', null, { method: 'POST', body: '{"a":1}' }, undefined, 'application/json'],
    [
      'a caller Content-Type',
      null,
      { method: 'POST', body: 'a', headers: { 'content-type': 'text/plain' } },
      undefined,
      'text/plain',
    ],
    [
      'Headers given as a Headers object',
      'x',
      { method: 'PUT', body: 'a', headers: new Headers({ 'X-Trace': '1' }) },
      'Bearer x',
      'application/json',
    ],
  ])('with %s', async (_case, token, options, authorization, contentType) => {
    await client(token).request('/x', options);
    const { headers } = last();
    expect(headers.authorization).toBe(authorization);
    expect(headers['content-type']).toBe(contentType);
  });

  it('does not mark an empty body as JSON', async () => {
    await client().request('/x', { method: 'POST', body: '' });
    // The transport itself labels a text body; the client adds nothing.
    expect(last().headers['content-type']).not.toBe('application/json');
  });

  it('keeps the caller headers and other options', async () => {
    await client('t').request('/x', { method: 'PUT', headers: { 'X-Trace': 'abc' } });
    expect(last()).toMatchObject({ method: 'PUT', headers: { 'x-trace': 'abc', authorization: 'Bearer t' } });
  });

  it('uses the token set later by setToken, and drops it for null', async () => {
    const c = client();
    c.setToken('later');
    await c.listAgents();
    expect(last().headers.authorization).toBe('Bearer later');
    c.setToken(null);
    await c.listAgents();
    expect(last().headers.authorization).toBeUndefined();
  });
});

describe('endpoint operations', () => {
  it.each<[string, (c: ApiClient) => Promise<unknown>, string, string, unknown]>([
    [
      'login without a one-time password',
      (c) => c.login('w.marlow', 'pw'),
      'POST',
      '/auth/login',
      { username: 'w.marlow', password: 'pw' },
    ],
    [
      'login with one',
      (c) => c.login('w.marlow', 'pw', '123456'),
      'POST',
      '/auth/login',
      { username: 'w.marlow', password: 'pw', otp: '123456' },
    ],
    ['verifyMfa', (c) => c.verifyMfa('tok', '654321'), 'POST', '/auth/mfa/verify', { token: 'tok', otp: '654321' }],
    ['listAgents', (c) => c.listAgents(), 'GET', '/agents', undefined],
    ['getAgent', (c) => c.getAgent('m-ws-014'), 'GET', '/agents/m-ws-014', undefined],
    [
      'getAgent with "/" and a space',
      (c) => c.getAgent('rack 3/m?1#x'),
      'GET',
      '/agents/rack%203%2Fm%3F1%23x',
      undefined,
    ],
    [
      'createSession',
      (c) => c.createSession('m-srv-002', 'access'),
      'POST',
      '/sessions',
      { machine_id: 'm-srv-002', kind: 'access' },
    ],
    ['getAgent with a lone surrogate', (c) => c.getAgent('m-\ud800'), 'GET', '/agents/m-%EF%BF%BD', undefined],
    ['getSession', (c) => c.getSession('sess/1 a'), 'GET', '/sessions/sess%2F1%20a', undefined],
    ['approveSession', (c) => c.approveSession('s 1/2'), 'POST', '/sessions/s%201%2F2/approve', undefined],
    ['listAlertRules', (c) => c.listAlertRules(), 'GET', '/alert-rules', undefined],
    [
      'createAlertRule',
      (c) => c.createAlertRule({ name: 'R', hold_minutes: 5 }),
      'POST',
      '/alert-rules',
      { name: 'R', hold_minutes: 5 },
    ],
    ['listUsers', (c) => c.listUsers(), 'GET', '/users', undefined],
  ])('%s sends its method, path and body', async (_case, call, method, path, body) => {
    await call(client());
    const request = last();
    expect(request.method).toBe(method);
    expect(request.url).toBe(`/api/v1${path}`);
    if (body === undefined) {
      expect(request.body).toBe('');
      expect(request.headers['content-type']).toBeUndefined();
    } else {
      expect(JSON.parse(request.body)).toEqual(body);
      expect(request.headers['content-type']).toBe('application/json');
    }
  });

  it.each([
    ['getAgent', (c: ApiClient) => c.getAgent('..')],
    ['getSession', (c: ApiClient) => c.getSession('.')],
    ['approveSession', (c: ApiClient) => c.approveSession('..')],
  ])('%s refuses an id that would be a path step, sending nothing', async (_case, call) => {
    seen = [];
    await expect(call(client())).rejects.toThrow(PathSegmentError);
    expect(seen).toEqual([]);
  });

  it.each([
    ['login', (c: ApiClient) => c.login('u', 'p')],
    ['getAgent', (c: ApiClient) => c.getAgent('m')],
    ['createSession', (c: ApiClient) => c.createSession('m', 'support')],
    ['approveSession', (c: ApiClient) => c.approveSession('s')],
  ])('%s returns the body unchanged', async (_case, call) => {
    answerWith({ status: 200, body: '{"session_id":"s-1","extra":[1]}' });
    await expect(call(client())).resolves.toEqual({ session_id: 's-1', extra: [1] });
  });

  const agents = [{ machine_id: 'm-1', hostname: 'h', tags: [], version: '1', status: 'online' }];
  const lists: [string, (c: ApiClient) => Promise<unknown[]>, string][] = [
    ['listAgents', (c) => c.listAgents(), 'agents'],
    ['listAlertRules', (c) => c.listAlertRules(), 'rules'],
    ['listUsers', (c) => c.listUsers(), 'users'],
  ];
  const shapes: [string, (field: string) => string, unknown[]][] = [
    ['a list', () => JSON.stringify(agents), agents],
    ['an object with the field', (field) => JSON.stringify({ [field]: agents, total: 1 }), agents],
    ['an empty object', () => '{}', []],
    ['null', () => 'null', []],
    ['an empty body', () => '', []],
    ['a field that is not a list', (field) => JSON.stringify({ [field]: 'none' }), []],
    ['a number', () => '7', []],
  ];
  const cases = lists.flatMap(([name, call, field]) =>
    shapes.map(([shape, body, expected]) => [name, shape, call, body(field), expected] as const),
  );

  it.each(cases)('%s answering %s', async (_name, _shape, call, body, expected) => {
    answerWith({ status: 200, body });
    await expect(call(client())).resolves.toEqual(expected);
  });

  it.each(lists)('%s fails on a success answer that is not JSON', async (_name, call) => {
    answerWith({ status: 200, body: '<!doctype html>' });
    await expect(call(client())).rejects.toBeInstanceOf(NotJsonAnswerError);
  });

  it('listAgents raises ApiError for a failure status', async () => {
    answerWith({ status: 503, body: '{"error":"maintenance"}' });
    await expect(client().listAgents()).rejects.toMatchObject({ status: 503, message: 'maintenance' });
  });
});

describe('a server that never answers', () => {
  it('fails the request as a transport failure that says what happened', async () => {
    answerWith({ hang: true, status: 200 });
    const slow = new ApiClient({ baseUrl: `${origin}/api/v1`, timeoutMs: 100 });
    const failure = await slow.listAgents().catch((err: unknown) => err);
    expect(failure).toBeInstanceOf(RequestTimeoutError);
    expect(failure).not.toBeInstanceOf(ApiError);
    expect(seen).toHaveLength(1);
  });

  it('gives up after 30 s by the clock, not before', async () => {
    vi.useFakeTimers();
    try {
      let aborted: unknown = null;
      vi.stubGlobal(
        'fetch',
        (_url: string, init: RequestInit) =>
          new Promise((_resolve, reject) => {
            init.signal?.addEventListener('abort', () => {
              aborted = init.signal?.reason;
              reject(new DOMException('The operation was aborted.', 'AbortError'));
            });
          }),
      );
      const pending = new ApiClient().listAgents().catch((err: unknown) => err);
      await vi.advanceTimersByTimeAsync(requestTimeoutMs - 1);
      expect(aborted).toBeNull();
      await vi.advanceTimersByTimeAsync(1);
      const failure = await pending;
      expect(failure).toBeInstanceOf(RequestTimeoutError);
      expect(failureText(failure, 'GET /agents')).toBe('No server answered GET /agents (no answer within 30 s)');
    } finally {
      vi.useRealTimers();
    }
  });
});
