// @vitest-environment node
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest';
import { createStandIn } from './app.mjs';

const staticDir = mkdtempSync(join(tmpdir(), 'stand-in-static-'));
mkdirSync(join(staticDir, 'assets'));
writeFileSync(join(staticDir, 'index.html'), '<!doctype html><title>console</title>');
writeFileSync(join(staticDir, 'assets', 'app.js'), 'console.log(1)');

let standIn;
let base;

beforeAll(async () => {
  standIn = createStandIn({ staticDir });
  base = `http://127.0.0.1:${await standIn.listen(0)}`;
});
afterAll(async () => {
  await standIn.close();
  rmSync(staticDir, { recursive: true, force: true });
});
beforeEach(() => control('POST', '/reset'));

async function control(method, path, body) {
  const res = await fetch(`${base}/__stand-in${path}`, {
    method,
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  return { status: res.status, json: await res.json() };
}

async function call(method, path, body, headers = {}) {
  const res = await fetch(`${base}/api/v1${path}`, {
    method,
    headers,
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const text = await res.text();
  return {
    status: res.status,
    statusText: res.statusText,
    type: res.headers.get('content-type'),
    text,
    json: text ? safeJson(text) : null,
  };
}

function safeJson(text) {
  try {
    return JSON.parse(text);
  } catch {
    return undefined;
  }
}

describe('REST interface', () => {
  it('lists its own dozen endpoints, none of them a console demo row', async () => {
    const { status, json } = await call('GET', '/agents');
    expect(status).toBe(200);
    expect(json.agents).toHaveLength(12);
    const ids = json.agents.map((a) => a.machine_id);
    expect(new Set(ids).size).toBe(12);
    for (const demoId of ['m-ws-014', 'm-srv-002', 'm-vdi-221', 'm-ws-088']) expect(ids).not.toContain(demoId);
    expect(Object.keys(json.agents[0]).sort()).toEqual(['hostname', 'machine_id', 'status', 'tags', 'version']);
  });

  it('serves generated endpoints by query and by control setting, the same each time', async () => {
    const byQuery = await call('GET', '/agents?count=1000');
    expect(byQuery.json.agents).toHaveLength(1000);
    expect(new Set(byQuery.json.agents.map((a) => a.machine_id)).size).toBe(1000);
    expect(new Set(byQuery.json.agents.map((a) => a.status))).toEqual(new Set(['online', 'idle', 'offline']));

    expect((await control('POST', '/agents', { count: 10000 })).json.count).toBe(10000);
    const byControl = await call('GET', '/agents');
    expect(byControl.json.agents).toHaveLength(10000);
    expect(byControl.json.agents.slice(0, 1000)).toEqual(byQuery.json.agents);
    expect((await call('GET', '/agents/m-gen-9999')).status).toBe(200);

    expect((await call('GET', '/agents?count=ten')).status).toBe(400);
    expect((await control('POST', '/agents', { count: -1 })).status).toBe(400);
  });

  it('finds an endpoint whose id holds "/" and a blank, sent as one encoded segment', async () => {
    await control('POST', '/agents', {
      agents: [{ machine_id: 'lab/07 a', hostname: 'lab-07', tags: [], version: '0.1.1', status: 'online' }],
    });
    expect((await call('GET', `/agents/${encodeURIComponent('lab/07 a')}`)).json.hostname).toBe('lab-07');
    const run = await call('POST', `/agents/${encodeURIComponent('lab/07 a')}/scripts`, {
      script: 'a; b',
      entities: [],
      phase_hints: ['POST:log_file'],
    });
    expect(run.status).toBe(200);
    expect(run.json).toMatchObject({ return_status: 0, summary: '2 steps finished on lab-07 (POST:log_file).' });
  });

  it('grants sessions with an id, a wss rendezvous address and a token, and keeps them', async () => {
    const grant = await call('POST', '/sessions', { machine_id: 'm-ws-101', kind: 'access' });
    expect(grant.status).toBe(201);
    expect(grant.json).toMatchObject({
      session_id: expect.stringMatching(/^sess-\d+$/),
      kind: 'access',
      machine_id: 'm-ws-101',
    });
    expect(grant.json.rendezvous_url).toMatch(/^wss:\/\/[a-z0-9.-]+\.example\/session\/sess-\d+$/);
    expect(grant.json.session_token).toMatch(/^rvst_[\w-]{20,}$/);

    const id = grant.json.session_id;
    expect((await call('GET', `/sessions/${id}`)).json).not.toHaveProperty('session_token');
    expect((await call('POST', `/sessions/${id}/approve`)).json.status).toBe('approved');
    expect((await call('GET', '/sessions/sess-1')).status).toBe(404);
  });

  it.each([
    ['no machine id', { kind: 'access' }, 400, 'machine_id is required'],
    ['an unknown kind', { machine_id: 'm-ws-101', kind: 'remote_work' }, 400, 'kind must be "access" or "support"'],
    ['an offline endpoint', { machine_id: 'm-ws-134', kind: 'access' }, 409, 'endpoint finance-ws-134 is offline'],
  ])('refuses a session for %s', async (_name, body, status, error) => {
    expect(await call('POST', '/sessions', body)).toMatchObject({ status, json: { error } });
  });

  it('accepts a support session for a customer machine it does not manage', async () => {
    const grant = await call('POST', '/sessions', { machine_id: 'DANA-LT-19', kind: 'support' });
    expect(grant).toMatchObject({ status: 201, json: { kind: 'support', status: 'awaiting_approval' } });
  });

  it('stores a rule made in the rule editor and lists it afterwards', async () => {
    const rule = {
      name: 'New threshold rule',
      metric: 'cpu.used_pct',
      comparator: 'gt',
      group: 'AND',
      trigger_threshold: 95,
      clear_threshold: 70,
      enabled: true,
      hold_minutes: 5,
      conditions: [],
      actions: ['webhook'],
      webhook: { url: 'https://siem.example/x', format: 'JSON' },
      webhook_sinks: ['custom-webhook'],
    };
    const saved = await call('POST', '/alert-rules', rule);
    expect(saved.status).toBe(201);
    expect(saved.json).toMatchObject({ ...rule, id: expect.stringMatching(/^ar-/) });
    const list = await call('GET', '/alert-rules');
    expect(list.json.rules.at(-1).id).toBe(saved.json.id);
    expect((await call('POST', '/alert-rules', { ...rule, comparator: 'eq' })).status).toBe(400);
  });

  it('answers the assistant over the endpoints in scope', async () => {
    const a = await call('POST', '/assistant/query', { scope: ['m-ws-101', 'm-srv-011', 'nope'], prompt: ' disk? ' });
    expect(a.json.answer).toBe(
      '3 endpoints in scope: hr-ws-101, db-srv-011. 1 online, 1 idle, 0 offline. Not managed by this server: nope. ' +
        'On "disk?": no open alerts and no failed tool runs on these endpoints in the last 24 hours.',
    );
    expect((await call('POST', '/assistant/query', { scope: 'x', prompt: 'q' })).status).toBe(400);
  });

  it.each([
    ['an unknown path', 'GET', '/nothing', undefined, 404],
    ['a wrong method', 'DELETE', '/agents', undefined, 405],
    ['a body that is not JSON', 'POST', '/sessions', '{oops', 400],
  ])('answers %s with a JSON error', async (_name, method, path, raw, status) => {
    const res = await fetch(`${base}/api/v1${path}`, { method, body: raw });
    expect(res.status).toBe(status);
    expect(typeof (await res.json()).error).toBe('string');
  });

  it('logs in without and with a second factor, and then requires the issued token when told to', async () => {
    expect((await call('POST', '/auth/login', { username: 'm.santos', password: 'x' })).json.token).toMatch(/^rvat_/);
    const first = await call('POST', '/auth/login', { username: 'r.okafor', password: 'x' });
    expect(first.json).toMatchObject({ mfa_required: true });
    expect((await call('POST', '/auth/mfa/verify', { token: first.json.token, otp: '12345' })).status).toBe(401);
    const second = await call('POST', '/auth/mfa/verify', { token: first.json.token, otp: '123456' });
    expect(second.status).toBe(200);

    await control('POST', '/config', { requireToken: true });
    expect((await call('GET', '/users')).status).toBe(401);
    expect((await call('GET', '/users', undefined, { Authorization: 'Bearer wrong' })).status).toBe(401);
    const users = await call('GET', '/users', undefined, { Authorization: `Bearer ${second.json.token}` });
    expect(users.json.users.map((u) => u.id)).toEqual(['u11', 'u12', 'u13', 'u14', 'u15']);
  });
});

describe('switchable failures', () => {
  it.each([
    [
      'status with an error member',
      { status: 503, body: { error: 'maintenance' } },
      503,
      'Service Unavailable',
      '{"error":"maintenance"}',
      'application/json',
    ],
    [
      'status without an error member',
      { status: 500, body: { detail: 'x' } },
      500,
      'Internal Server Error',
      '{"detail":"x"}',
      'application/json',
    ],
    [
      'a plain-text body',
      { status: 502, text: 'Bad gateway upstream' },
      502,
      'Bad Gateway',
      'Bad gateway upstream',
      'text/plain',
    ],
    ['an empty body', { status: 503 }, 503, 'Service Unavailable', '', null],
    ['an empty body and empty status text', { status: 503, statusText: '' }, 503, '', '', null],
    ['a success that is not JSON', { text: '<html></html>' }, 200, 'OK', '<html></html>', 'text/plain'],
    ['a success with null', { body: null }, 200, 'OK', 'null', 'application/json'],
  ])('answers with %s', async (_name, rule, status, statusText, text, type) => {
    await control('POST', '/failures', { method: 'get', path: '/agents', ...rule });
    const res = await call('GET', '/agents');
    expect([res.status, res.statusText, res.text]).toEqual([status, statusText, text]);
    if (type) expect(res.type).toContain(type);
    else expect(res.type).toBeNull();
  });

  it('drops the connection', async () => {
    await control('POST', '/failures', { path: '/users', drop: true });
    await expect(fetch(`${base}/api/v1/users`)).rejects.toThrow(TypeError);
  });

  it('answers slowly, then normally', async () => {
    await control('POST', '/failures', { path: '/agents', delayMs: 300 });
    const t0 = Date.now();
    expect((await call('GET', '/agents')).json.agents).toHaveLength(12);
    expect(Date.now() - t0).toBeGreaterThanOrEqual(290);
  });

  it('matches method, globs and encoded ids, newest rule first, for `times` requests', async () => {
    await control('POST', '/failures', [
      { path: '/agents/*/scripts', status: 500, body: { error: 'any' } },
      { method: 'POST', path: '/agents/lab 7/scripts', status: 418, times: 1 },
    ]);
    expect((await call('POST', '/agents/lab%207/scripts', {})).status).toBe(418);
    expect((await call('POST', '/agents/lab%207/scripts', {})).status).toBe(500);
    expect((await call('GET', '/agents/m-ws-101')).status).toBe(200);
    expect((await control('GET', '/failures')).json.failures).toHaveLength(1);
  });

  it.each([
    [{ status: 503 }, 'path must be a text beginning with "/"'],
    [{ path: '/agents', status: 99 }, 'status must be an integer from 200 to 599'],
    [{ path: '/agents', body: {}, text: '' }, 'give body or text, not both'],
    [{ path: '/agents', drop: true, status: 500 }, 'a dropped request has no status or body'],
    [{ path: '/agents', stauts: 500 }, 'unknown member(s): stauts'],
  ])('refuses the rule %j', async (rule, error) => {
    expect(await control('POST', '/failures', rule)).toEqual({ status: 400, json: { error } });
  });
});

describe('request log and reset', () => {
  it('records method, path, headers and body of API requests', async () => {
    await call(
      'POST',
      '/sessions',
      { machine_id: 'm-ws-101', kind: 'access' },
      { Authorization: 'Bearer t0k', 'Content-Type': 'application/json' },
    );
    await call('GET', '/agents');
    const { json } = await control('GET', '/requests?method=POST&path=/sessions');
    expect(json.requests).toHaveLength(1);
    expect(json.requests[0]).toMatchObject({
      method: 'POST',
      path: '/sessions',
      body: '{"machine_id":"m-ws-101","kind":"access"}',
      json: { machine_id: 'm-ws-101', kind: 'access' },
      headers: { authorization: 'Bearer t0k', 'content-type': 'application/json' },
    });
    expect((await control('GET', '/requests')).json.requests.map((r) => r.url)).toEqual([
      '/api/v1/sessions',
      '/api/v1/agents',
    ]);
  });

  it('reset forgets failures, the log and stored records', async () => {
    await control('POST', '/failures', { path: '/users', status: 500 });
    await control('POST', '/agents', { count: 3 });
    await call('POST', '/alert-rules', {
      name: 'r',
      metric: 'm',
      comparator: 'gt',
      group: 'OR',
      trigger_threshold: 1,
      clear_threshold: 1,
    });
    await control('POST', '/reset');
    expect((await call('GET', '/users')).status).toBe(200);
    expect((await call('GET', '/agents')).json.agents).toHaveLength(12);
    expect((await call('GET', '/alert-rules')).json.rules).toHaveLength(4);
    expect((await control('GET', '/requests')).json.requests).toHaveLength(3);
  });
});

describe('static console', () => {
  it.each([
    ['/', 'text/html', '<!doctype html><title>console</title>'],
    ['/assets/app.js', 'text/javascript', 'console.log(1)'],
    ['/access/deep/link', 'text/html', '<!doctype html><title>console</title>'],
    ['/%2e%2e/%2e%2e/etc/passwd', 'text/html', '<!doctype html><title>console</title>'],
    ['/..%2f..%2fpackage.json', 'text/html', '<!doctype html><title>console</title>'],
  ])('GET %s', async (path, type, body) => {
    const res = await fetch(`${base}${path}`);
    expect(res.status).toBe(200);
    expect(res.headers.get('content-type')).toContain(type);
    expect(await res.text()).toBe(body);
  });
});

it('prints the chosen port as one line when started with --port 0', async () => {
  const child = spawn(process.execPath, ['server/stand-in.mjs', '--port', '0', '--quiet'], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  try {
    const line = await new Promise((resolve, reject) => {
      child.stdout.once('data', (d) => resolve(String(d)));
      child.once('exit', (code) => reject(new Error(`exited with ${code}`)));
    });
    const m = /^stand-in listening on http:\/\/127\.0\.0\.1:(\d+)\n$/.exec(line);
    expect(m).not.toBeNull();
    expect((await fetch(`http://127.0.0.1:${m[1]}/api/v1/users`)).status).toBe(200);
  } finally {
    child.kill('SIGTERM');
  }
});
