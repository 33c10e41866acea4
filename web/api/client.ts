import type { Agent, AlertRule, ConsoleUser } from './types';
import { requiredPathSegment as segment } from './path-segment';

/** The failure raised for every answer whose HTTP status is outside 200 to 299. */
export class ApiError extends Error {
  readonly status: number;
  /** The answer's body as read: parsed JSON, the raw text when not JSON, or null when empty. */
  readonly body: unknown;

  constructor(status: number, message: string, body: unknown) {
    super(message);
    this.name = 'ApiError';
    this.status = status;
    this.body = body;
  }
}

/** How long a request may wait for its whole answer before it counts as a transport failure. */
export const requestTimeoutMs = 30_000;

/** The transport failure of a request that got no answer in time. */
export class RequestTimeoutError extends Error {
  constructor(ms: number) {
    super(`no answer within ${Math.round(ms / 1000)} s`);
    this.name = 'TimeoutError';
  }
}

/**
 * A success answer whose body is not JSON: not the server's REST interface but something
 * else at its address, such as the desktop shell or a proxy that serves the console page
 * for every path. It counts as no server answering.
 */
export class NotJsonAnswerError extends Error {
  constructor() {
    super('the answer was a page, not JSON');
    this.name = 'NotJsonAnswerError';
  }
}

export interface ApiClientOptions {
  baseUrl?: string;
  token?: string | null;
  /** Default `requestTimeoutMs`. */
  timeoutMs?: number;
}

const notJson = Symbol('not JSON');

function parseBody(text: string): unknown {
  if (text === '') return null;
  try {
    return JSON.parse(text) as unknown;
  } catch {
    return notJson;
  }
}

function fieldOf(body: unknown, name: string): unknown {
  return typeof body === 'object' && body !== null && !Array.isArray(body)
    ? (body as Record<string, unknown>)[name]
    : undefined;
}

function failureMessage(body: unknown, statusText: string): string {
  const error = fieldOf(body, 'error');
  // Only a text can be a message; any other `error` value falls through to the status text.
  if (typeof error === 'string' && error !== '') return error;
  if (statusText !== '') return statusText;
  return 'request failed';
}

/** The body itself if it is a list, else its field `name` if that is a list, else an empty list. */
function listFrom<T>(body: unknown, name: string): T[] {
  if (Array.isArray(body)) return body as T[];
  const field = fieldOf(body, name);
  return Array.isArray(field) ? (field as T[]) : [];
}

function hasBody(body: RequestInit['body']): boolean {
  return body !== undefined && body !== null && body !== '';
}

/** The console's JSON-over-HTTP client for the server's REST interface. */
export class ApiClient {
  readonly baseUrl: string;
  private token: string | null;
  private readonly timeoutMs: number;

  constructor(options: ApiClientOptions = {}) {
    const base = options.baseUrl ?? '/api/v1';
    this.baseUrl = base.endsWith('/') ? base.slice(0, -1) : base;
    this.token = options.token ?? null;
    this.timeoutMs = options.timeoutMs ?? requestTimeoutMs;
  }

  /** Replaces the token; null or empty means requests carry no Authorization header. */
  setToken(token: string | null): void {
    this.token = token;
  }

  /** The token in force, or null when requests carry none. */
  getToken(): string | null {
    return this.token === '' ? null : this.token;
  }

  /**
   * Sends one request to the base URL followed by `path` and returns the answer's body.
   * Raises ApiError for a status outside 200 to 299 (its body the raw text when not JSON).
   * Transport failures pass on unchanged, a request without a whole answer after the time
   * limit fails with RequestTimeoutError, and a success answer whose non-empty body is not
   * JSON with NotJsonAnswerError. An empty success body is null.
   */
  async request<T = unknown>(path: string, options: RequestInit = {}): Promise<T> {
    const headers = new Headers(options.headers);
    if (!headers.has('Content-Type') && hasBody(options.body)) {
      headers.set('Content-Type', 'application/json');
    }
    const token = this.getToken();
    if (token !== null) headers.set('Authorization', `Bearer ${token}`);

    const { status, statusText, text } = await this.fetchWithin(this.baseUrl + path, { ...options, headers });
    const parsed = parseBody(text);
    if (status < 200 || status > 299) {
      const body = parsed === notJson ? text : parsed;
      throw new ApiError(status, failureMessage(body, statusText), body);
    }
    if (parsed === notJson) throw new NotJsonAnswerError();
    return parsed as T;
  }

  /** One exchange, aborted when the whole answer has not arrived within the time limit. */
  private async fetchWithin(
    url: string,
    init: RequestInit,
  ): Promise<{ status: number; statusText: string; text: string }> {
    const controller = new AbortController();
    const timeout = new RequestTimeoutError(this.timeoutMs);
    const timer = setTimeout(() => controller.abort(timeout), this.timeoutMs);
    const outer = init.signal;
    const forward = (): void => controller.abort(outer?.reason);
    outer?.addEventListener('abort', forward);
    if (outer?.aborted) forward();
    try {
      const response = await fetch(url, { ...init, signal: controller.signal });
      return { status: response.status, statusText: response.statusText, text: await response.text() };
    } catch (err) {
      // Engines differ in what an aborted fetch rejects with; the time limit names itself.
      throw controller.signal.reason === timeout ? timeout : err;
    } finally {
      clearTimeout(timer);
      outer?.removeEventListener('abort', forward);
    }
  }

  private post(path: string, fields?: object): Promise<unknown> {
    // JSON.stringify leaves out fields whose value is undefined, i.e. not given.
    return this.request(
      path,
      fields === undefined ? { method: 'POST' } : { method: 'POST', body: JSON.stringify(fields) },
    );
  }

  login(username: string, password: string, otp?: string): Promise<unknown> {
    return this.post('/auth/login', { username, password, otp });
  }

  verifyMfa(token: string, otp: string): Promise<unknown> {
    return this.post('/auth/mfa/verify', { token, otp });
  }

  async listAgents(): Promise<Agent[]> {
    return listFrom<Agent>(await this.request('/agents'), 'agents');
  }

  /** The answer's body, unchecked: normally an Agent. */
  async getAgent(machineId: string): Promise<unknown> {
    return this.request(`/agents/${segment(machineId)}`);
  }

  /** The answer's body, unchecked: normally a session grant. */
  createSession(machineId: string, kind: string): Promise<unknown> {
    return this.post('/sessions', { machine_id: machineId, kind });
  }

  async getSession(sessionId: string): Promise<unknown> {
    return this.request(`/sessions/${segment(sessionId)}`);
  }

  /** Sends no body at all, and so no Content-Type. */
  async approveSession(sessionId: string): Promise<unknown> {
    return this.post(`/sessions/${segment(sessionId)}/approve`);
  }

  async listAlertRules(): Promise<AlertRule[]> {
    return listFrom<AlertRule>(await this.request('/alert-rules'), 'rules');
  }

  /** The answer's body, unchecked: normally the stored AlertRule. */
  createAlertRule(rule: object): Promise<unknown> {
    return this.post('/alert-rules', rule);
  }

  async listUsers(): Promise<ConsoleUser[]> {
    return listFrom<ConsoleUser>(await this.request('/users'), 'users');
  }
}

/** The console's one client: base "/api/v1", no token until start-up restores one. */
export const api = new ApiClient();
