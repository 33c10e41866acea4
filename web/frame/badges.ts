import type { MachineTelemetry, Notification } from '../demo';

/** The Access badge: every endpoint's session count added up; a record without a count adds 0. */
export function activeSessionCount(
  telemetry: Readonly<Record<string, Pick<MachineTelemetry, 'session_count'>>>,
): number {
  let total = 0;
  for (const record of Object.values(telemetry)) {
    const count = record.session_count as unknown;
    if (typeof count === 'number' && Number.isFinite(count)) total += count;
  }
  return total;
}

/** The Notify badge: how many notifications are not read. */
export function unreadCount(notifications: readonly Pick<Notification, 'read'>[]): number {
  return notifications.filter((n) => !n.read).length;
}
