import { describe, expect, it } from 'vitest';
import { ApiError } from './client';
import { failureText } from './failure';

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
    ['a transport failure', new TypeError('Failed to fetch'), 'GET /agents', 'TypeError: Failed to fetch'],
    [
      'an abort',
      new DOMException('The operation was aborted.', 'AbortError'),
      'GET /users',
      'AbortError: The operation was aborted.',
    ],
    ['a thrown text', 'boom', 'GET /agents', 'boom'],
    ['a value without a text form', Object.create(null), 'GET /agents', 'request failed'],
  ])('gives %s its banner text', (_case, err, call, expected) => {
    expect(failureText(err, call)).toBe(expected);
  });
});
