import { describe, expect, it } from 'vitest';
import { demoServerStatus, type ServerStatus } from '../demo';
import { healthCards } from './server-health';

describe('healthCards', () => {
  it('reads the demo status: the ports card is bad because 3478 is not reachable', () => {
    expect(healthCards(demoServerStatus)).toEqual([
      { label: 'Public Accessibility', good: true, value: 'Reachable' },
      { label: 'Public IP', good: true, value: '198.51.100.24' },
      { label: 'Firewall', good: true, value: 'OK' },
      { label: 'Ports', good: false, value: '443✓ 80✓ 3478✗' },
    ]);
  });

  it.each<[string, Partial<ServerStatus>, boolean[]]>([
    ['all well', { ports: [{ port: 443, ok: true }] }, [true, true, true, true]],
    ['no ports at all', { ports: [] }, [true, true, true, true]],
    [
      'unreachable with a closed firewall',
      { public_accessible: false, firewall_ok: false, ports: [] },
      [false, true, false, true],
    ],
  ])('%s', (_case, change, states) => {
    expect(healthCards({ ...demoServerStatus, ...change }).map((c) => c.good)).toEqual(states);
  });
});
