import { describe, expect, it } from 'vitest';
import { ApiError, NotJsonAnswerError, RequestTimeoutError } from './client';
import { failureKind, failureText, type FailureKind } from './failure';
import { PathSegmentError } from './path-segment';

describe('failureText', () => {
  it.each<[string, unknown, string, string]>([
    [
      'an ApiError',
      new ApiError(503, 'maintenance', { error: 'maintenance' }),
      'GET /agents',
      'GET /agents 503: maintenance',
    ],
    [
      'an ApiError without a server message',
      new ApiError(500, 'request failed', null),
      'GET /users',
      'GET /users 500: request failed',
    ],
    [
      'a transport failure',
      new TypeError('Failed to fetch'),
      'GET /agents',
      'No server answered GET /agents (Failed to fetch)',
    ],
    [
      'the time limit',
      new RequestTimeoutError(30_000),
      'GET /agents',
      'No server answered GET /agents (no answer within 30 s)',
    ],
    [
      'an answer that is not JSON',
      new NotJsonAnswerError(),
      'GET /users',
      'No server answered GET /users (the answer was a page, not JSON)',
    ],
    [
      'an abort',
      new DOMException('The operation was aborted.', 'AbortError'),
      'GET /users',
      'No server answered GET /users (The operation was aborted.)',
    ],
    ['an Error without a message', new TypeError(''), 'GET /users', 'No server answered GET /users (TypeError)'],
    [
      'an id that cannot be sent',
      new PathSegmentError('..'),
      'GET /agents/..',
      'GET /agents/..: the identifier ".." cannot be sent as part of an address',
    ],
    ['a thrown text', 'boom', 'GET /agents', 'No server answered GET /agents (boom)'],
    [
      'a value without a text form',
      Object.create(null),
      'GET /agents',
      'No server answered GET /agents (request failed)',
    ],
  ])('gives %s its banner text', (_case, err, call, expected) => {
    expect(failureText(err, call)).toBe(expected);
  });

  it.each<[string, unknown, FailureKind]>([
    ['an ApiError', new ApiError(409, 'offline', null), 'refused'],
    ['an id that cannot be sent', new PathSegmentError('.'), 'refused'],
    ['a transport failure', new TypeError('Failed to fetch'), 'unreachable'],
    ['the time limit', new RequestTimeoutError(30_000), 'unreachable'],
    ['an answer that is not JSON', new NotJsonAnswerError(), 'unreachable'],
    ['anything else thrown', 'boom', 'unreachable'],
  ])('counts %s as %s', (_case, err, kind) => {
    expect(failureKind(err)).toBe(kind);
  });
});
