import { sampleTelemetry } from '../api';
import type { MachineTelemetry } from '../demo';

/** A telemetry entry; every field may be missing (an endpoint without an entry has none). */
export type TelemetryEntry = Partial<MachineTelemetry>;

const noTelemetry: TelemetryEntry = Object.freeze({});

/**
 * The demo telemetry of a machine, or an empty entry. Only the table's own keys count,
 * so a machine id such as "constructor" from a server finds nothing.
 */
export function telemetryOf(machineId: string): TelemetryEntry {
  return Object.hasOwn(sampleTelemetry, machineId) ? sampleTelemetry[machineId] : noTelemetry;
}

/** The per-machine values that the endpoint list shows and filters by. */
export interface EndpointFacts {
  /** Logged-on user, "—" when missing or empty. */
  readonly user: string;
  /** IPv4 address, "—" when missing or empty. */
  readonly ip: string;
  /** Operating system, "—" when missing or empty. */
  readonly os: string;
  readonly cpu: number;
  readonly mem: number;
  readonly sessions: number;
  readonly updateNeeded: boolean;
  readonly wayland: boolean;
}

const textOr = (value: unknown, fallback: string): string =>
  typeof value === 'string' && value !== '' ? value : fallback;
const numberOr0 = (value: unknown): number => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

export function endpointFacts(machineId: string): EndpointFacts {
  const t = telemetryOf(machineId);
  return {
    user: textOr(t.logged_on, '—'),
    ip: textOr(t.ip, '—'),
    os: textOr(t.os, '—'),
    cpu: numberOr0(t.cpu_pct),
    mem: numberOr0(t.mem_pct),
    sessions: numberOr0(t.session_count),
    updateNeeded: t.update_needed === true,
    wayland: t.wayland === true,
  };
}
