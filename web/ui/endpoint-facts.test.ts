import { describe, expect, it } from 'vitest';
import { endpointFacts, telemetryOf } from './endpoint-facts';

describe('endpointFacts', () => {
  it.each([
    [
      'm-ws-014',
      {
        user: 'ACME\\jsmith',
        ip: '10.0.3.14',
        os: 'Windows 11 Pro 23H2',
        cpu: 40,
        mem: 73,
        sessions: 1,
        updateNeeded: false,
        wayland: false,
      },
    ],
    [
      'm-srv-002',
      {
        user: '—',
        ip: '10.0.1.2',
        os: 'Windows Server 2022',
        cpu: 17,
        mem: 62,
        sessions: 2,
        updateNeeded: true,
        wayland: false,
      },
    ],
    [
      'm-vdi-221',
      {
        user: 'j.doe',
        ip: '10.4.9.221',
        os: 'Ubuntu 24.04 (Wayland)',
        cpu: 7,
        mem: 42,
        sessions: 1,
        updateNeeded: false,
        wayland: true,
      },
    ],
  ])('reads the demo telemetry of %s', (id, facts) => {
    expect(endpointFacts(id)).toEqual(facts);
  });

  it.each(['m-unknown', '', 'constructor', '__proto__', 'toString', 'hasOwnProperty'])(
    'a machine without an entry (%j) has none of its own and shows the missing values',
    (id) => {
      expect(telemetryOf(id)).toEqual({});
      expect(endpointFacts(id)).toEqual({
        user: '—',
        ip: '—',
        os: '—',
        cpu: 0,
        mem: 0,
        sessions: 0,
        updateNeeded: false,
        wayland: false,
      });
    },
  );
});
