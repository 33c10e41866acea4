import { describe, expect, it } from 'vitest';
import { demoAgents, demoNotifications, demoTelemetry } from '../demo';
import { agent } from '../demo/agent.fixture';
import { activeSessionCount, unreadCount } from './badges';

describe('rail badges', () => {
  it('are 4 active sessions and 2 unread notifications with the demo data', () => {
    expect(activeSessionCount(demoAgents, demoTelemetry)).toBe(4);
    expect(unreadCount(demoNotifications)).toBe(2);
  });

  const ids = (...list: string[]) => list.map((machine_id) => agent({ machine_id }));
  it.each([
    ['no endpoint listed', ids(), { a: { session_count: 2 } }, 0],
    ['the listed endpoints only', ids('a'), { a: { session_count: 2 }, b: { session_count: 5 } }, 2],
    ['an endpoint without telemetry adds 0', ids('a', 'x'), { a: { session_count: 3 } }, 3],
    [
      'a count not a number adds 0',
      ids('a', 'b', 'c'),
      { a: { session_count: 1 }, b: { session_count: null }, c: { session_count: 'x' } },
      1,
    ],
    ['an endpoint listed twice counts once', ids('a', 'a'), { a: { session_count: 2 } }, 2],
    ['an id of the object prototype finds nothing', ids('constructor'), {}, 0],
  ])('active sessions: %s', (_case, endpoints, telemetry, expected) => {
    expect(activeSessionCount(endpoints, telemetry as never)).toBe(expected);
  });

  it.each([
    [[], 0],
    [[{ read: true }], 0],
    [[{ read: false }, { read: true }, { read: false }], 2],
  ])('unread of %j is %i', (list, expected) => {
    expect(unreadCount(list)).toBe(expected);
  });
});
