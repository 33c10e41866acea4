import { describe, expect, it, vi } from 'vitest';
import { ApiError, NotJsonAnswerError, RequestTimeoutError } from '../api/client';
import { rendezvousHost } from '../settings';
import {
  grantFromAnswer,
  openSession,
  presentJoinGrant,
  sessionCall,
  stubGrant,
  supportJoinGrant,
  type SessionRequest,
} from './grants';
import type { SessionGrant } from './types';

const ms = 1767225600123;
const wss = (path: string): string => `wss://${rendezvousHost}${path}`;

describe('stub and join grants', () => {
  it.each<[string, () => SessionGrant, SessionGrant]>([
    [
      'Access, Connect failed',
      () => stubGrant({ flow: 'access', machineId: 'm-ws-014' }, ms),
      {
        session_id: `stub-m-ws-014-${ms}`,
        rendezvous_url: wss('/session/(stub)'),
        session_token: '(issued by server on POST /sessions)',
        kind: 'access',
      },
    ],
    [
      'Support, Start failed (named after the queue entry)',
      () => stubGrant({ flow: 'support-take', machine: 'FINANCE-PC-07', entryId: 'q-3' }, ms),
      {
        session_id: `stub-support-q-3-${ms}`,
        rendezvous_url: wss('/session/(stub)'),
        session_token: '(issued on POST /sessions)',
        kind: 'support',
      },
    ],
    [
      'Support, Request session failed (input trimmed)',
      () => stubGrant({ flow: 'support-request', input: '  482-113  ' }, ms),
      {
        session_id: `stub-support-482-113-${ms}`,
        rendezvous_url: wss('/session/(stub)'),
        session_token: '(issued on POST /sessions)',
        kind: 'support',
      },
    ],
    [
      'Support, Join a running session',
      () => supportJoinGrant('s-q-1'),
      { session_id: 's-q-1', rendezvous_url: wss('/session/(join)'), session_token: '(rejoin)', kind: 'support' },
    ],
    [
      'Presentation, Start failed',
      () => stubGrant({ flow: 'present', endpoint: 'm-ws-001' }, ms),
      {
        session_id: `stub-present-m-ws-001-${ms}`,
        rendezvous_url: wss('/present/(stub)'),
        session_token: '(issued by server on POST /sessions)',
        kind: 'support',
      },
    ],
    [
      'Presentation, Join by code (trimmed)',
      () => presentJoinGrant(' ABC-123 '),
      {
        session_id: 'join-ABC-123',
        rendezvous_url: wss('/present/(join)'),
        session_token: '(resolved from join code)',
        kind: 'support',
      },
    ],
  ])('%s', (_name, build, grant) => {
    expect(build()).toEqual(grant);
  });
});

describe('sessionCall', () => {
  it.each<[SessionRequest, string, string]>([
    [{ flow: 'access', machineId: 'm-ws-014' }, 'm-ws-014', 'access'],
    [{ flow: 'support-take', machine: 'FINANCE-PC-07', entryId: 'q-3' }, 'FINANCE-PC-07', 'support'],
    [{ flow: 'support-request', input: ' 482-113 ' }, '482-113', 'support'],
    [{ flow: 'present', endpoint: 'm-ws-001' }, 'm-ws-001', 'support'],
  ])('%j asks for %s of kind %s', (request, machineId, kind) => {
    expect(sessionCall(request)).toEqual({ machineId, kind });
  });
});

describe('grantFromAnswer', () => {
  it.each<[string, unknown, 'access' | 'support', Record<string, unknown>]>([
    [
      'a full answer, its kind replaced and extra fields kept in order',
      { session_id: 'srv-1', rendezvous_url: 'wss://r/1', session_token: 'secret', kind: 'support', expires_in: 300 },
      'access',
      { session_id: 'srv-1', rendezvous_url: 'wss://r/1', session_token: 'secret', kind: 'access', expires_in: 300 },
    ],
    ['an answer without kind', { session_id: 'srv-2' }, 'support', { session_id: 'srv-2', kind: 'support' }],
    ['an answer lacking fields', {}, 'access', { kind: 'access' }],
    [
      'fields that are not text count as missing',
      { session_id: 42, rendezvous_url: null, session_token: { v: 1 }, note: null },
      'access',
      { note: null, kind: 'access' },
    ],
    ['a text answer (the console document)', '<!doctype html><html></html>', 'access', { kind: 'access' }],
    ['a list', [{ session_id: 'x' }], 'support', { kind: 'support' }],
    ['null', null, 'access', { kind: 'access' }],
    ['a number', 7, 'access', { kind: 'access' }],
  ])('takes %s', (_name, answer, kind, grant) => {
    const built = grantFromAnswer(answer, kind);
    expect(built).toEqual(grant);
    expect(Object.keys(built)).toEqual(Object.keys(grant));
  });

  it('leaves the answer itself untouched', () => {
    const answer = { session_id: 7, kind: 'support' };
    grantFromAnswer(answer, 'access');
    expect(answer).toEqual({ session_id: 7, kind: 'support' });
  });
});

describe('openSession', () => {
  const request: SessionRequest = { flow: 'access', machineId: 'm-ws-014' };
  const clock = (): number => ms;

  it('opens the server grant with the requested kind', async () => {
    const createSession = vi.fn().mockResolvedValue({ session_id: 'srv-9', session_token: 't', kind: 'other' });
    const opened = await openSession({ flow: 'present', endpoint: 'm-1' }, { createSession }, clock);
    expect(createSession).toHaveBeenCalledExactlyOnceWith('m-1', 'support');
    expect(opened).toEqual({ outcome: 'granted', grant: { session_id: 'srv-9', session_token: 't', kind: 'support' } });
  });

  it.each<[string, unknown, string]>([
    [
      'a transport failure',
      new TypeError('Failed to fetch'),
      'No server answered POST /sessions (Failed to fetch) — showing stub handle',
    ],
    [
      'an answer that is not JSON (the desktop shell)',
      new NotJsonAnswerError(),
      'No server answered POST /sessions (the answer was a page, not JSON) — showing stub handle',
    ],
    [
      'the time limit',
      new RequestTimeoutError(30_000),
      'No server answered POST /sessions (no answer within 30 s) — showing stub handle',
    ],
  ])('falls back to the stub grant when no server answered: %s', async (_name, failure, error) => {
    const createSession = vi.fn().mockRejectedValue(failure);
    const opened = await openSession(request, { createSession }, clock);
    expect(opened).toEqual({ outcome: 'stub', grant: stubGrant(request, ms), error });
  });

  it.each<[string, () => Promise<unknown>]>([
    ['rejects', () => Promise.reject(new ApiError(409, 'endpoint offline', { error: 'endpoint offline' }))],
    [
      'throws before answering',
      () => {
        throw new ApiError(409, 'endpoint offline', null);
      },
    ],
  ])('opens nothing when the server refuses (the client %s)', async (_name, createSession) => {
    const opened = await openSession(request, { createSession }, clock);
    expect(opened).toEqual({ outcome: 'refused', error: 'POST /sessions 409: endpoint offline' });
  });
});
