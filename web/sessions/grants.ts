import { api } from '../api/client';
import { failureKind, failureText } from '../api/failure';
import { rendezvousHost } from '../settings';
import type { SessionGrant, SessionKind } from './types';

/** The server's answer to POST /sessions, as it arrived. */
export type SessionAnswer = unknown;

const GRANT_TEXT_FIELDS = ['session_id', 'rendezvous_url', 'session_token'] as const;

/**
 * The grant made of a server's answer: the answer with kind set to the requested kind.
 * Other fields go along untouched, except that session_id, rendezvous_url and
 * session_token count as missing when they are not text; an answer that is not an
 * object gives a grant holding only its kind.
 */
export function grantFromAnswer(answer: SessionAnswer, kind: SessionKind): SessionGrant {
  if (typeof answer !== 'object' || answer === null || Array.isArray(answer)) return { kind };
  const fields: Record<string, unknown> = { ...answer };
  for (const name of GRANT_TEXT_FIELDS) {
    if (name in fields && typeof fields[name] !== 'string') delete fields[name];
  }
  return { ...fields, kind };
}

/** A grant the console builds itself: its rendezvous URL is on the rendezvous host. */
function ownGrant(
  session_id: string,
  path: string,
  session_token: string,
  kind: SessionKind = 'support',
): SessionGrant {
  return { session_id, rendezvous_url: `wss://${rendezvousHost}${path}`, session_token, kind };
}

/** Where a session request comes from; each flow has its own call and its own stub. */
export type SessionRequest =
  /** Connect on an endpoint in the Access view. */
  | { readonly flow: 'access'; readonly machineId: string }
  /** Start on a waiting customer: the entry's machine is asked for, its id names the stub. */
  | { readonly flow: 'support-take'; readonly machine: string; readonly entryId: string }
  /** Request session by machine id or access code; the input is used trimmed. */
  | { readonly flow: 'support-request'; readonly input: string }
  /** Start presentation on the presenter endpoint. */
  | { readonly flow: 'present'; readonly endpoint: string };

/** The machine id and kind that `createSession` is called with for a request. */
export function sessionCall(request: SessionRequest): { machineId: string; kind: SessionKind } {
  switch (request.flow) {
    case 'access':
      return { machineId: request.machineId, kind: 'access' };
    case 'support-take':
      return { machineId: request.machine, kind: 'support' };
    case 'support-request':
      return { machineId: request.input.trim(), kind: 'support' };
    case 'present':
      return { machineId: request.endpoint, kind: 'support' };
  }
}

/** The grant opened instead when the server call of a request fails; `ms` is the current time. */
export function stubGrant(request: SessionRequest, ms: number = Date.now()): SessionGrant {
  switch (request.flow) {
    case 'access':
      return ownGrant(
        `stub-${request.machineId}-${ms}`,
        '/session/(stub)',
        '(issued by server on POST /sessions)',
        'access',
      );
    case 'present':
      return ownGrant(
        `stub-present-${request.endpoint}-${ms}`,
        '/present/(stub)',
        '(issued by server on POST /sessions)',
      );
    default: {
      const name = request.flow === 'support-take' ? request.entryId : request.input.trim();
      return ownGrant(`stub-support-${name}-${ms}`, '/session/(stub)', '(issued on POST /sessions)');
    }
  }
}

/** The grant for joining a running support session; no server call. */
export function supportJoinGrant(sessionId: string): SessionGrant {
  return ownGrant(sessionId, '/session/(join)', '(rejoin)');
}

/** The grant for joining a presentation by its join code (used trimmed); no server call. */
export function presentJoinGrant(joinCode: string): SessionGrant {
  return ownGrant(`join-${joinCode.trim()}`, '/present/(join)', '(resolved from join code)');
}

/**
 * The outcome of asking for a session. `granted`: the server's grant. `stub`: no server
 * answered, so the request's stub grant stands in, with the banner text saying why.
 * `refused`: the server refused (or the request could not be sent); no grant, only the text.
 */
export type OpenedSession =
  | { readonly outcome: 'granted'; readonly grant: SessionGrant }
  | { readonly outcome: 'stub'; readonly grant: SessionGrant; readonly error: string }
  | { readonly outcome: 'refused'; readonly error: string };

/** The part of the REST client that session requests need. */
export interface SessionClient {
  createSession(machineId: string, kind: string): Promise<unknown>;
}

/** The banner text of a failed session request; a stub stands in only when no server answered. */
export function sessionFailureText(err: unknown): string {
  const text = failureText(err, 'POST /sessions');
  return failureKind(err) === 'unreachable' ? `${text} — showing stub handle` : text;
}

/**
 * Asks the server for a session. When no server answers, the request's stub grant stands
 * in; a refusal gives no grant. Never rejects.
 */
export async function openSession(
  request: SessionRequest,
  client: SessionClient = api,
  now: () => number = Date.now,
): Promise<OpenedSession> {
  const { machineId, kind } = sessionCall(request);
  try {
    const answer = await client.createSession(machineId, kind);
    return { outcome: 'granted', grant: grantFromAnswer(answer, kind) };
  } catch (err) {
    const error = sessionFailureText(err);
    return failureKind(err) === 'unreachable'
      ? { outcome: 'stub', grant: stubGrant(request, now()), error }
      : { outcome: 'refused', error };
  }
}
