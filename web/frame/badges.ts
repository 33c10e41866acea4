import { type Agent, type ConsoleData, readMarked, useListSource, sampleNotifications, sampleTelemetry } from '../api';
import type { MachineTelemetry, Notification } from '../demo';
import { useKept } from '../ui';
import type { SectionGroups } from './sections';

type SessionCounts = Readonly<Record<string, Pick<MachineTelemetry, 'session_count'>>>;

/**
 * The Access badge: the session counts of the endpoints listed, added up; an endpoint
 * without a count (or listed twice) adds it once or not at all.
 */
export function activeSessionCount(endpoints: readonly Pick<Agent, 'machine_id'>[], telemetry: SessionCounts): number {
  let total = 0;
  for (const id of new Set(endpoints.map((e) => e.machine_id))) {
    const count = Object.hasOwn(telemetry, id) ? (telemetry[id].session_count as unknown) : undefined;
    if (typeof count === 'number' && Number.isFinite(count)) total += count;
  }
  return total;
}

/** The Notify badge: how many notifications are not read. */
export function unreadCount(notifications: readonly Pick<Notification, 'read'>[]): number {
  return notifications.filter((n) => !n.read).length;
}

/**
 * The rail's badges as the views show their counts: the endpoint list's active sessions
 * once it has loaded (none before), the notifications left unread.
 */
export function useLiveBadges(data: ConsoleData): Readonly<Record<string, number | undefined>> {
  const endpoints = useListSource(data.endpoints, false);
  const [reads] = useKept(data.notificationReads);
  return {
    access: endpoints.source === null ? undefined : activeSessionCount(endpoints.list, sampleTelemetry),
    notifications: unreadCount(readMarked(sampleNotifications, reads)),
  };
}

/** The groups with the live badges in place of those they were built with. */
export function withBadges(groups: SectionGroups, badges: Readonly<Record<string, number | undefined>>): SectionGroups {
  const put = (list: SectionGroups['upper']): SectionGroups['upper'] =>
    list.map((s) => (Object.hasOwn(badges, s.key) ? { ...s, badge: badges[s.key] } : s));
  return { upper: put(groups.upper), lower: put(groups.lower) };
}
