import { describe, expect, it } from 'vitest';
import { demoNotifications, demoTelemetry } from '../demo';
import { activeSessionCount, unreadCount } from './badges';

describe('rail badges', () => {
  it('are 4 active sessions and 2 unread notifications with the demo data', () => {
    expect(activeSessionCount(demoTelemetry)).toBe(4);
    expect(unreadCount(demoNotifications)).toBe(2);
  });

  it.each([
    [{}, 0],
    [{ a: { session_count: 2 }, b: { session_count: 0 } }, 2],
    [{ a: { session_count: 3 }, b: {} }, 3],
    [{ a: { session_count: 1 }, b: { session_count: null }, c: { session_count: 'x' } }, 1],
  ])('active sessions of %j is %i; a record without a count adds 0', (telemetry, expected) => {
    expect(activeSessionCount(telemetry as never)).toBe(expected);
  });

  it.each([
    [[], 0],
    [[{ read: true }], 0],
    [[{ read: false }, { read: true }, { read: false }], 2],
  ])('unread of %j is %i', (list, expected) => {
    expect(unreadCount(list)).toBe(expected);
  });
});
