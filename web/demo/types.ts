// The console's records that only the demo data set holds, with field names in the
// server's style. The records that travel to or from the server are in api/types.ts.

export interface Disk {
  mount: string;
  total_gb: number;
  free_gb: number;
}

export interface NetInterface {
  iface: string;
  ip: string;
  rx_mbps: number;
  tx_mbps: number;
}

export interface ProcessInfo {
  name: string;
  cpu: number;
  mem: number;
}

export interface MachineTelemetry {
  /** "DOMAIN\\user", a user name alone, or "—" when nobody is logged on. */
  logged_on: string;
  ip: string;
  session_count: number;
  update_needed: boolean;
  wayland: boolean;
  /** 12 samples, percent, drawn left to right. */
  cpu_series: number[];
  /** 12 samples, percent, drawn left to right. */
  mem_series: number[];
  cpu_pct: number;
  mem_pct: number;
  mem_total_gb: number;
  disks: Disk[];
  gpu: string;
  /** Network with signal strength or state; "—" when there is none. */
  wifi: string;
  net: NetInterface[];
  procs: ProcessInfo[];
  os: string;
  uptime_h: number;
}

export type SessionKind = 'support' | 'access' | 'remote_work';

export interface ToolRun {
  tool_name: string;
  /** 0 is success; 1602 and 3010 are warnings; anything else is a failure. */
  return_status: number;
  summary: string;
}

export interface SessionRecord {
  session_id: string;
  kind: SessionKind;
  machine_id: string;
  hostname: string;
  /** For a remote-work session "remote:" followed by the remote worker's user name. */
  technician: string;
  started_at: string;
  duration_s: number;
  outcome: 'completed' | 'aborted';
  tools: ToolRun[];
}

export interface ChatLine {
  from: 'customer' | 'tech';
  /** Local clock time, as "14:22". */
  t: string;
  text: string;
}

/** When `recorded` is false the other fields are absent. */
export interface RecordingInfo {
  recorded: boolean;
  size_mb?: number;
  /** true: converted to WebM; false: still in the internal recording format. */
  encoded?: boolean;
  /** A flag only; no password is held. */
  password?: boolean;
}

export interface TechnicianGroup {
  id: string;
  name: string;
  members: string[];
  remote_work: boolean;
  permissions: string[];
}

export interface AlertGroup {
  id: string;
  name: string;
  kind: 'aggregate' | 'group' | 'events';
  ruleIds: string[];
}

export interface QueueEntry {
  id: string;
  name: string;
  issue: string;
  /** Used as the machine id when a session is started for the entry. */
  machine: string;
  os: string;
  waiting_s: number;
  technician: string | null;
}

export interface ActiveSupportSession {
  id: string;
  customer: string;
  machine: string;
  duration_s: number;
  technician: string;
}

export interface Invitation {
  id: string;
  name: string;
  created_at: string;
  creator: string;
  /** Three capital letters, "-", four digits. */
  code: string;
  /** Last valid day, as "2026-09-15". */
  expires: string;
}

export type NotificationKind = 'alert' | 'session' | 'update' | 'security';

export interface Notification {
  id: string;
  kind: NotificationKind;
  read: boolean;
  at: string;
  text: string;
}

export interface PortStatus {
  port: number;
  ok: boolean;
}

export interface ServerStatus {
  version: string;
  public_accessible: boolean;
  public_ip: string;
  firewall_ok: boolean;
  ports: PortStatus[];
}
