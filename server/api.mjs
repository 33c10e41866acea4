// The REST interface under /api/v1, answered from in-memory state. No node:http here:
// `answerApi` takes a plain request and returns a plain answer, so it is easy to test.

import { randomBytes } from 'node:crypto';
import { copy, generateAgents, maxGeneratedAgents, serverAgents, serverAlertRules, serverUsers } from './data.mjs';

/**
 * @typedef {{ method: string, path: string, query: URLSearchParams, headers: Record<string, string | string[] | undefined>, json: unknown }} ApiRequest
 *   `path` is relative to /api/v1 and still percent-encoded; `json` is the parsed body (undefined when empty).
 * @typedef {{ status: number, json?: unknown, headers?: Record<string, string> }} ApiAnswer
 */

export const rendezvousHost = 'rv1.rookvale.example';
const sessionLifetimeMs = 15 * 60 * 1000;

/** @param {{ agentCount?: number }} [options] */
export function createState(options = {}) {
  const state = {
    /** @type {import('./data.mjs').Agent[]} */ agents: [],
    users: copy(serverUsers),
    rules: copy(serverAlertRules),
    /** @type {Map<string, object>} */ sessions: new Map(),
    /** pending MFA tokens -> user name */ mfaPending: new Map(),
    /** bearer tokens accepted while requireToken is on */ tokens: new Set(),
    requireToken: false,
    nextSession: 2001,
    nextRule: 1,
    nextRun: 1,
  };
  setAgents(state, options.agentCount === undefined ? undefined : { count: options.agentCount });
  return state;
}

/**
 * Replaces the agent list: `{ count }` serves that many generated endpoints, `{ agents }`
 * exactly those records, nothing the stand-in's own dozen.
 * @returns {string | null} an error text when the input is unusable
 */
export function setAgents(state, input) {
  if (input === undefined || input === null || (typeof input === 'object' && Object.keys(input).length === 0)) {
    state.agents = copy(serverAgents);
    return null;
  }
  if (typeof input !== 'object') return 'expected { count } or { agents }';
  if ('count' in input) {
    const n = input.count;
    if (!Number.isInteger(n) || n < 0 || n > maxGeneratedAgents)
      return `count must be an integer from 0 to ${maxGeneratedAgents}`;
    state.agents = generateAgents(n);
    return null;
  }
  if ('agents' in input) {
    if (!Array.isArray(input.agents)) return 'agents must be a list';
    state.agents = copy(input.agents);
    return null;
  }
  return 'expected { count } or { agents }';
}

const routes = [
  { method: 'POST', path: ['auth', 'login'], open: true, run: login },
  { method: 'POST', path: ['auth', 'mfa', 'verify'], open: true, run: verifyMfa },
  { method: 'GET', path: ['agents'], run: listAgents },
  { method: 'GET', path: ['agents', ':id'], run: getAgent },
  { method: 'POST', path: ['agents', ':id', 'scripts'], run: runScript },
  { method: 'POST', path: ['sessions'], run: createSession },
  { method: 'GET', path: ['sessions', ':id'], run: getSession },
  { method: 'POST', path: ['sessions', ':id', 'approve'], run: approveSession },
  { method: 'GET', path: ['alert-rules'], run: (s) => ok({ rules: s.rules }) },
  { method: 'POST', path: ['alert-rules'], run: createAlertRule },
  { method: 'GET', path: ['users'], run: (s) => ok({ users: s.users }) },
  { method: 'POST', path: ['assistant', 'query'], run: assistantQuery },
];

/**
 * @param {ReturnType<typeof createState>} state
 * @param {ApiRequest} req
 * @returns {ApiAnswer}
 */
export function answerApi(state, req) {
  let segments;
  try {
    segments = req.path
      .split('/')
      .slice(1)
      .map((s) => decodeURIComponent(s));
  } catch {
    return fail(400, 'malformed percent-encoding in path');
  }
  if (segments.length > 0 && segments[segments.length - 1] === '') segments.pop();

  const matching = routes.filter(
    (r) => r.path.length === segments.length && r.path.every((p, i) => p.startsWith(':') || p === segments[i]),
  );
  if (matching.length === 0) return fail(404, `no such endpoint: ${req.method} /api/v1${req.path}`);
  const route = matching.find((r) => r.method === req.method);
  if (!route) {
    const allow = [...new Set(matching.map((r) => r.method))].join(', ');
    return { ...fail(405, `method ${req.method} not allowed here`), headers: { Allow: allow } };
  }
  if (state.requireToken && !route.open && !hasValidToken(state, req.headers.authorization)) {
    return { ...fail(401, 'missing or invalid bearer token'), headers: { 'WWW-Authenticate': 'Bearer' } };
  }
  const params = route.path.flatMap((p, i) => (p.startsWith(':') ? [segments[i]] : []));
  return route.run(state, req, ...params);
}

function hasValidToken(state, header) {
  if (typeof header !== 'string') return false;
  const m = /^Bearer (.+)$/.exec(header);
  return m !== null && state.tokens.has(m[1]);
}

function ok(json, status = 200) {
  return { status, json };
}

function fail(status, error) {
  return { status, json: { error } };
}

function isObject(v) {
  return typeof v === 'object' && v !== null && !Array.isArray(v);
}

function nonEmptyText(v) {
  return typeof v === 'string' && v.trim() !== '';
}

function newToken(prefix) {
  return `${prefix}_${randomBytes(24).toString('base64url')}`;
}

function issueAccessToken(state, user) {
  const token = newToken('rvat');
  state.tokens.add(token);
  return { token, token_type: 'Bearer', expires_in: 28800, user: copy(user) };
}

// No real authentication: any known user name with a non-empty password is accepted
// and a one-time password is any six digits. The stand-in is for development only.
function login(state, req) {
  const b = req.json;
  if (!isObject(b) || !nonEmptyText(b.username) || !nonEmptyText(b.password)) {
    return fail(400, 'username and password are required');
  }
  const user = state.users.find((u) => u.username === b.username);
  if (!user) return fail(401, 'invalid user name or password');
  if (!user.mfa_enabled) return ok(issueAccessToken(state, user));
  if (b.otp === undefined) {
    const mfaToken = newToken('rvmfa');
    state.mfaPending.set(mfaToken, user.username);
    return ok({ mfa_required: true, token: mfaToken });
  }
  if (!isOtp(b.otp)) return fail(401, 'invalid one-time password');
  return ok(issueAccessToken(state, user));
}

function verifyMfa(state, req) {
  const b = req.json;
  if (!isObject(b) || !nonEmptyText(b.token) || b.otp === undefined) return fail(400, 'token and otp are required');
  const username = state.mfaPending.get(b.token);
  if (username === undefined) return fail(401, 'MFA token is unknown or expired');
  if (!isOtp(b.otp)) return fail(401, 'invalid one-time password');
  state.mfaPending.delete(b.token);
  const user = state.users.find((u) => u.username === username);
  return ok(issueAccessToken(state, user));
}

function isOtp(v) {
  return typeof v === 'string' && /^\d{6}$/.test(v);
}

function listAgents(state, req) {
  const count = req.query.get('count');
  if (count === null) return ok({ agents: state.agents, total: state.agents.length });
  const n = Number(count);
  if (!/^\d+$/.test(count) || n > maxGeneratedAgents)
    return fail(400, `count must be an integer from 0 to ${maxGeneratedAgents}`);
  const agents = generateAgents(n);
  return ok({ agents, total: agents.length });
}

function findAgent(state, id) {
  return state.agents.find((a) => a.machine_id === id);
}

function getAgent(state, _req, id) {
  const a = findAgent(state, id);
  return a ? ok(a) : fail(404, `agent ${id} not found`);
}

function runScript(state, req, id) {
  const a = findAgent(state, id);
  if (!a) return fail(404, `agent ${id} not found`);
  const b = req.json;
  if (!isObject(b) || !nonEmptyText(b.script)) return fail(400, 'script is required');
  const entities = b.entities ?? [];
  const hints = b.phase_hints ?? [];
  if (
    !Array.isArray(entities) ||
    !entities.every((e) => isObject(e) && typeof e.name === 'string' && typeof e.value === 'string')
  ) {
    return fail(400, 'entities must be a list of { name, value }');
  }
  if (!Array.isArray(hints) || !hints.every((h) => typeof h === 'string'))
    return fail(400, 'phase_hints must be a list of texts');
  if (a.status === 'offline') return fail(409, `endpoint ${a.hostname} is offline`);

  const started = new Date();
  const finished = new Date(started.getTime() + 1800);
  const steps = b.script
    .split(';')
    .map((s) => s.trim())
    .filter(Boolean).length;
  return ok({
    run_id: `run-${state.nextRun++}`,
    machine_id: a.machine_id,
    hostname: a.hostname,
    return_status: 0,
    summary:
      `${steps} step${steps === 1 ? '' : 's'} finished on ${a.hostname}` +
      (hints.length ? ` (${hints.join(', ')})` : '') +
      '.',
    started_at: isoSeconds(started),
    finished_at: isoSeconds(finished),
  });
}

function createSession(state, req) {
  const b = req.json;
  if (!isObject(b) || !nonEmptyText(b.machine_id)) return fail(400, 'machine_id is required');
  if (b.kind !== 'access' && b.kind !== 'support') return fail(400, 'kind must be "access" or "support"');
  // Any machine id is taken (support sessions name customer machines and access codes
  // that are not managed endpoints), but a managed endpoint known to be offline is refused.
  const a = findAgent(state, b.machine_id);
  if (a && a.status === 'offline') return fail(409, `endpoint ${a.hostname} is offline`);
  const id = `sess-${state.nextSession++}`;
  const now = Date.now();
  const session = {
    session_id: id,
    rendezvous_url: `wss://${rendezvousHost}/session/${id}`,
    session_token: newToken('rvst'),
    kind: b.kind,
    machine_id: b.machine_id,
    status: b.kind === 'support' ? 'awaiting_approval' : 'ready',
    created_at: isoSeconds(new Date(now)),
    expires_at: isoSeconds(new Date(now + sessionLifetimeMs)),
  };
  state.sessions.set(id, session);
  return ok(session, 201);
}

function publicSession(session) {
  const { session_token: _secret, ...rest } = session;
  return rest;
}

function getSession(state, _req, id) {
  const s = state.sessions.get(id);
  return s ? ok(publicSession(s)) : fail(404, `session ${id} not found`);
}

function approveSession(state, _req, id) {
  const s = state.sessions.get(id);
  if (!s) return fail(404, `session ${id} not found`);
  if (s.status !== 'approved') {
    s.status = 'approved';
    s.approved_at = isoSeconds(new Date());
  }
  return ok(publicSession(s));
}

const comparators = ['gt', 'lt', 'gte', 'lte'];

function createAlertRule(state, req) {
  const b = req.json;
  if (!isObject(b)) return fail(400, 'the rule must be a JSON object');
  if (typeof b.name !== 'string') return fail(400, 'name must be a text');
  if (!nonEmptyText(b.metric)) return fail(400, 'metric is required');
  if (!comparators.includes(b.comparator)) return fail(400, 'comparator must be one of gt, lt, gte, lte');
  if (b.group !== 'AND' && b.group !== 'OR') return fail(400, 'group must be "AND" or "OR"');
  for (const key of ['trigger_threshold', 'clear_threshold']) {
    if (typeof b[key] !== 'number' || !Number.isFinite(b[key])) return fail(400, `${key} must be a number`);
  }
  const sinks = b.webhook_sinks ?? [];
  if (!Array.isArray(sinks) || !sinks.every((s) => typeof s === 'string'))
    return fail(400, 'webhook_sinks must be a list of texts');
  const rule = {
    ...copy(b),
    id: `ar-srv${state.nextRule++}`,
    enabled: b.enabled !== false,
    webhook_sinks: [...sinks],
    created_at: isoSeconds(new Date()),
  };
  state.rules.push(rule);
  return ok(rule, 201);
}

function assistantQuery(state, req) {
  const b = req.json;
  if (!isObject(b) || !nonEmptyText(b.prompt)) return fail(400, 'prompt is required');
  if (!Array.isArray(b.scope) || !b.scope.every((s) => typeof s === 'string'))
    return fail(400, 'scope must be a list of machine ids');
  if (b.scope.length === 0) {
    return ok({ answer: 'No endpoints are in scope. Select one or more endpoints and ask again.', scope: [] });
  }
  const known = b.scope.map((id) => findAgent(state, id)).filter(Boolean);
  const unknown = b.scope.filter((id) => !findAgent(state, id));
  const byStatus = (st) => known.filter((a) => a.status === st).length;
  const parts = [
    `${b.scope.length} endpoint${b.scope.length === 1 ? '' : 's'} in scope` +
      (known.length ? `: ${known.map((a) => a.hostname).join(', ')}.` : '.'),
    `${byStatus('online')} online, ${byStatus('idle')} idle, ${byStatus('offline')} offline.`,
  ];
  if (unknown.length) parts.push(`Not managed by this server: ${unknown.join(', ')}.`);
  parts.push(
    `On "${b.prompt.trim()}": no open alerts and no failed tool runs on these endpoints in the last 24 hours.`,
  );
  return ok({ answer: parts.join(' '), scope: b.scope });
}

function isoSeconds(d) {
  return d.toISOString().replace(/\.\d{3}Z$/, 'Z');
}
