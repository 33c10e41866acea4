// The records that travel to or from the server, with their field names on the wire.
// Every server answer passes its normaliser (records.ts and beside it) once, at the edge.

export type AgentStatus = 'online' | 'idle' | 'offline';

export interface Agent {
  machine_id: string;
  hostname: string;
  tags: string[];
  /** Version of the agent software; no view shows it. */
  version: string;
  /** "online" and "idle" both count as reachable. A server may send other texts. */
  status: AgentStatus | (string & {});
}

export type UserRole = 'admin' | 'technician' | 'remote_worker';

export interface ConsoleUser {
  id: string;
  username: string;
  /** May be empty; views then show the user name. */
  display_name: string;
  role: UserRole | (string & {});
  mfa_enabled: boolean;
}

export type Comparator = 'gt' | 'lt' | 'gte' | 'lte';

export interface AlertRule {
  id: string;
  name: string;
  /** Dot-separated metric key, such as "disk.free_pct". */
  metric: string;
  /** How the rule's conditions combine. A server may send other texts. */
  group: 'AND' | 'OR' | (string & {});
  /** A server may send a comparator outside the four; it is then shown as its text. */
  comparator: Comparator | (string & {});
  /** Not a finite number (NaN) when a server record lacks it. */
  trigger_threshold: number;
  /** Equal to the trigger means no hysteresis. Not a finite number (NaN) when a server record lacks it. */
  clear_threshold: number;
  enabled: boolean;
  webhook_sinks: string[];
}
