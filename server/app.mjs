// The stand-in's HTTP server: the REST interface under /api/v1, the control API under
// /__stand-in/ and, optionally, a built console served from the same origin.

import { createServer } from 'node:http';
import { answerApi, createState, setAgents } from './api.mjs';
import { parseRule, takeRule } from './failures.mjs';
import { serveStatic } from './static.mjs';

const apiBase = '/api/v1';
const controlBase = '/__stand-in';
const maxBodyBytes = 5 * 1024 * 1024;
const maxLogEntries = 2000;

/**
 * @typedef {{ staticDir?: string, agentCount?: number, requireToken?: boolean, log?: (line: string) => void }} StandInOptions
 * @typedef {{ seq: number, at: string, method: string, url: string, path: string, headers: Record<string, string | string[] | undefined>, body: string | null, json?: unknown }} LoggedRequest
 */

/** @param {StandInOptions} [options] */
export function createStandIn(options = {}) {
  const initial = () => {
    const s = createState({ agentCount: options.agentCount });
    s.requireToken = options.requireToken === true;
    return s;
  };
  let state = initial();
  /** @type {import('./failures.mjs').FailureRule[]} */
  let failures = [];
  let nextFailureId = 1;
  /** @type {LoggedRequest[]} */
  let requests = [];
  let nextSeq = 1;
  const timers = new Set();

  const later = (ms, fn) => {
    const t = setTimeout(() => {
      timers.delete(t);
      fn();
    }, ms);
    timers.add(t);
  };

  const server = createServer((req, res) => {
    // One request per connection: a browser silently retries a request whose reused
    // connection closes without an answer, which would undo a rule that drops `times` requests.
    res.setHeader('Connection', 'close');
    handle(req, res).catch((err) => {
      if (!res.headersSent)
        sendJson(res, 500, { error: `stand-in fault: ${err instanceof Error ? err.message : String(err)}` });
      else res.destroy();
    });
  });

  async function handle(req, res) {
    const url = new URL(req.url ?? '/', 'http://127.0.0.1');
    const method = (req.method ?? 'GET').toUpperCase();
    if (url.pathname === controlBase || url.pathname.startsWith(`${controlBase}/`)) {
      return control(req, res, method, url);
    }
    if (url.pathname === apiBase || url.pathname.startsWith(`${apiBase}/`)) {
      return api(req, res, method, url);
    }
    if (options.staticDir) return serveStatic(options.staticDir, req, res, method, url.pathname);
    return sendJson(res, 404, { error: `not found: ${url.pathname}` });
  }

  async function api(req, res, method, url) {
    const started = Date.now();
    const body = await readBody(req);
    if (body === null) return sendJson(res, 413, { error: 'request body too large' });
    const path = url.pathname.slice(apiBase.length) || '/';
    let json;
    let badJson = false;
    if (body !== '') {
      try {
        json = JSON.parse(body);
      } catch {
        badJson = true;
      }
    }
    const entry = {
      seq: nextSeq++,
      at: new Date().toISOString(),
      method,
      url: url.pathname + url.search,
      path,
      headers: { ...req.headers },
      body: body === '' ? null : body,
    };
    if (json !== undefined) entry.json = json;
    requests.push(entry);
    if (requests.length > maxLogEntries) requests.splice(0, requests.length - maxLogEntries);

    const logLine = (status) =>
      options.log?.(`${method} ${url.pathname}${url.search} ${status} ${Date.now() - started}ms`);
    const answerNormally = () => {
      if (res.destroyed) return;
      if (badJson) {
        logLine(400);
        return sendJson(res, 400, { error: 'body is not valid JSON' });
      }
      const a = answerApi(state, { method, path, query: url.searchParams, headers: req.headers, json });
      logLine(a.status);
      sendJson(res, a.status, a.json, a.headers);
    };

    const rule = takeRule(failures, method, path);
    if (!rule) return answerNormally();
    later(rule.delayMs ?? 0, () => {
      if (rule.drop) {
        logLine('dropped');
        req.socket.destroy();
        return;
      }
      if (rule.status === undefined && rule.body === undefined && rule.text === undefined) return answerNormally();
      if (res.destroyed) return;
      const status = rule.status ?? 200;
      logLine(status);
      const headers = { 'Cache-Control': 'no-store', ...rule.headers };
      let payload = '';
      if (rule.body !== undefined) {
        payload = JSON.stringify(rule.body);
        headers['Content-Type'] ??= 'application/json; charset=utf-8';
      } else if (rule.text !== undefined) {
        payload = rule.text;
        headers['Content-Type'] ??= 'text/plain; charset=utf-8';
      }
      headers['Content-Length'] = String(Buffer.byteLength(payload));
      // An explicit statusText, even an empty one, replaces the usual reason phrase.
      if (rule.statusText !== undefined) res.writeHead(status, rule.statusText, headers);
      else res.writeHead(status, headers);
      res.end(payload);
    });
  }

  async function control(req, res, method, url) {
    const body = await readBody(req);
    if (body === null) return sendJson(res, 413, { error: 'request body too large' });
    let json;
    if (body !== '') {
      try {
        json = JSON.parse(body);
      } catch {
        return sendJson(res, 400, { error: 'body is not valid JSON' });
      }
    }
    const route = `${method} ${url.pathname.slice(controlBase.length).replace(/\/$/, '') || '/'}`;
    const failureId = /^DELETE \/failures\/(\d+)$/.exec(route);
    if (failureId) {
      const before = failures.length;
      failures = failures.filter((f) => f.id !== Number(failureId[1]));
      return sendJson(
        res,
        before === failures.length ? 404 : 200,
        before === failures.length ? { error: 'no such failure' } : { failures },
      );
    }
    switch (route) {
      case 'GET /':
        return sendJson(res, 200, {
          endpoints: [
            'POST /__stand-in/reset',
            'GET|POST|DELETE /__stand-in/failures',
            'DELETE /__stand-in/failures/{id}',
            'GET|DELETE /__stand-in/requests',
            'GET|POST /__stand-in/agents',
            'GET|POST /__stand-in/config',
          ],
        });
      case 'POST /reset':
        state = initial();
        failures = [];
        requests = [];
        return sendJson(res, 200, { reset: true });
      case 'GET /failures':
        return sendJson(res, 200, { failures });
      case 'POST /failures': {
        const list = Array.isArray(json) ? json : [json];
        const parsed = list.map(parseRule);
        const bad = parsed.find((p) => 'error' in p);
        if (bad) return sendJson(res, 400, { error: bad.error });
        const added = parsed.map((p) => ({ id: nextFailureId++, ...p.rule }));
        failures.push(...added);
        return sendJson(res, 201, { failures: added });
      }
      case 'DELETE /failures':
        failures = [];
        return sendJson(res, 200, { failures });
      case 'GET /requests': {
        const m = url.searchParams.get('method')?.toUpperCase();
        const p = url.searchParams.get('path');
        const wanted = p === null ? null : p.startsWith(`${apiBase}/`) ? p.slice(apiBase.length) : p;
        return sendJson(res, 200, {
          requests: requests.filter((r) => (!m || r.method === m) && (wanted === null || r.path === wanted)),
        });
      }
      case 'DELETE /requests':
        requests = [];
        return sendJson(res, 200, { requests });
      case 'GET /agents':
        return sendJson(res, 200, { count: state.agents.length, agents: state.agents });
      case 'POST /agents': {
        const error = setAgents(state, json);
        return error ? sendJson(res, 400, { error }) : sendJson(res, 200, { count: state.agents.length });
      }
      case 'GET /config':
        return sendJson(res, 200, { requireToken: state.requireToken, tokens: [...state.tokens] });
      case 'POST /config': {
        if (typeof json !== 'object' || json === null || Array.isArray(json))
          return sendJson(res, 400, { error: 'expected { requireToken?, tokens? }' });
        if (json.requireToken !== undefined && typeof json.requireToken !== 'boolean')
          return sendJson(res, 400, { error: 'requireToken must be true or false' });
        if (
          json.tokens !== undefined &&
          (!Array.isArray(json.tokens) || !json.tokens.every((t) => typeof t === 'string' && t !== ''))
        ) {
          return sendJson(res, 400, { error: 'tokens must be a list of non-empty texts' });
        }
        if (json.requireToken !== undefined) state.requireToken = json.requireToken;
        for (const t of json.tokens ?? []) state.tokens.add(t);
        return sendJson(res, 200, { requireToken: state.requireToken });
      }
      default:
        return sendJson(res, 404, { error: `no such control endpoint: ${route}` });
    }
  }

  return {
    server,
    /**
     * Listens on 127.0.0.1 only; port 0 picks a free port.
     * @param {number} [port]
     * @returns {Promise<number>} the port in use
     */
    listen(port = 0) {
      return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, '127.0.0.1', () => {
          server.off('error', reject);
          const address = server.address();
          resolve(typeof address === 'object' && address ? address.port : port);
        });
      });
    },
    /** Stops listening, drops open connections and pending delayed answers. */
    close() {
      for (const t of timers) clearTimeout(t);
      timers.clear();
      return new Promise((resolve) => {
        server.close(() => resolve(undefined));
        server.closeAllConnections();
      });
    },
  };
}

/** @returns {Promise<string | null>} the body as text, or null when it is too large */
function readBody(req) {
  return new Promise((resolve, reject) => {
    const chunks = [];
    let size = 0;
    let tooLarge = false;
    req.on('data', (c) => {
      size += c.length;
      if (size > maxBodyBytes) tooLarge = true;
      else chunks.push(c);
    });
    req.on('end', () => resolve(tooLarge ? null : Buffer.concat(chunks).toString('utf8')));
    req.on('error', reject);
  });
}

function sendJson(res, status, json, headers = {}) {
  const payload = json === undefined ? '' : JSON.stringify(json);
  res.writeHead(status, {
    'Content-Type': 'application/json; charset=utf-8',
    'Content-Length': String(Buffer.byteLength(payload)),
    'Cache-Control': 'no-store',
    ...headers,
  });
  res.end(payload);
}
