import { createContext, useContext, useState, type ReactNode } from 'react';
import { demoAgents, demoAlertRules, demoUsers } from '../demo';
import type { ActiveSupportSession, Invitation, Notification, QueueEntry } from '../demo/types';
import { KeptValue } from '../ui/kept-value';
import { normaliseAlertRule } from './alert-rule-record';
import { loadAlertRules, loadEndpoints, loadUsers } from './lists';
import { ListSource } from './list-source';
import { isRecord, normaliseList } from './records';
import { sampleActiveSupport, sampleInvitations, sampleQueue } from './samples';
import type { Agent, AlertRule, ConsoleUser } from './types';

/**
 * The console's data, held above the views: the lists loaded from the server, and what the
 * technician made or chose, so that a section switch keeps it; what must outlive a restart
 * is kept in local storage as well.
 */
export interface ConsoleData {
  endpoints: ListSource<Agent>;
  alertRules: ListSource<AlertRule>;
  users: ListSource<ConsoleUser>;
  /** Rules saved while no server answered. */
  keptRules: KeptValue<readonly AlertRule[]>;
  /** The invitations, once the technician has changed the sample ones. */
  invitations: KeptValue<readonly Invitation[]>;
  queue: KeptValue<readonly QueueEntry[]>;
  runningSupport: KeptValue<readonly ActiveSupportSession[]>;
  /** Read marks the technician set, by notification id. */
  notificationReads: KeptValue<Record<string, boolean>>;
  /** The technician's notes, by machine id. */
  endpointNotes: KeptValue<Record<string, string>>;
}

const invitationFields = ['id', 'name', 'created_at', 'creator', 'code', 'expires'] as const;

function readInvitations(raw: unknown): Invitation[] | null {
  if (!Array.isArray(raw)) return null;
  const valid = raw.filter(
    (r): r is Invitation => isRecord(r) && invitationFields.every((f) => typeof r[f] === 'string'),
  );
  return valid.map((r) => ({ ...r }));
}

function readKeptRules(raw: unknown): AlertRule[] | null {
  return Array.isArray(raw) ? normaliseList(raw, (r) => normaliseAlertRule(r)) : null;
}

/** A map of `T` by key from storage; entries of another type are left out. */
function mapOf<T>(isValue: (v: unknown) => v is T): (raw: unknown) => Record<string, T> | null {
  return (raw) =>
    isRecord(raw)
      ? Object.fromEntries(Object.entries(raw).filter((entry): entry is [string, T] => isValue(entry[1])))
      : null;
}

export function createConsoleData(): ConsoleData {
  return {
    endpoints: new ListSource(loadEndpoints, demoAgents, 'GET /agents'),
    alertRules: new ListSource(loadAlertRules, demoAlertRules, 'GET /alert-rules'),
    users: new ListSource(loadUsers, demoUsers, 'GET /users'),
    keptRules: new KeptValue<readonly AlertRule[]>('rookvale_kept_rules', [], readKeptRules),
    invitations: new KeptValue<readonly Invitation[]>('rookvale_invitations', [...sampleInvitations], readInvitations),
    queue: new KeptValue(null, sampleQueue),
    runningSupport: new KeptValue(null, sampleActiveSupport),
    notificationReads: new KeptValue(
      'rookvale_notification_reads',
      {},
      mapOf((v): v is boolean => typeof v === 'boolean'),
    ),
    endpointNotes: new KeptValue(
      'rookvale_endpoint_notes',
      {},
      mapOf((v): v is string => typeof v === 'string'),
    ),
  };
}

/** The notifications with the read marks the technician set in place of their own. */
export function readMarked(
  notifications: readonly Notification[],
  reads: Readonly<Record<string, boolean>>,
): Notification[] {
  return notifications.map((n) => (Object.hasOwn(reads, n.id) ? { ...n, read: reads[n.id] } : { ...n }));
}

const DataContext = createContext<ConsoleData | null>(null);

/** Holds the console's data for every view below it. */
export function ConsoleDataProvider({ data, children }: { data: ConsoleData; children: ReactNode }): JSX.Element {
  return <DataContext.Provider value={data}>{children}</DataContext.Provider>;
}

/** The console's data; a view shown on its own (as in a test) gets data of its own. */
export function useConsoleData(): ConsoleData {
  const shared = useContext(DataContext);
  const [own] = useState(() => (shared === null ? createConsoleData() : null));
  return shared ?? (own as ConsoleData);
}
