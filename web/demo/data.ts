import { deepFreeze } from './deep-freeze';
import type { Agent, AlertRule, ConsoleUser } from '../api/types';
import type {
  ActiveSupportSession,
  AlertGroup,
  ChatLine,
  Invitation,
  MachineTelemetry,
  Notification,
  QueueEntry,
  RecordingInfo,
  ServerStatus,
  SessionRecord,
  TechnicianGroup,
} from './types';

// Every table is built once and deeply frozen: views that edit rows copy them first.

const zeros12 = (): number[] => Array.from({ length: 12 }, () => 0);

export const demoAgents: readonly Agent[] = deepFreeze([
  {
    machine_id: 'm-ws-014',
    hostname: 'acct-ws-014',
    tags: ['accounting', 'win11'],
    version: '0.1.0',
    status: 'online',
  },
  {
    machine_id: 'm-srv-002',
    hostname: 'dc-srv-002',
    tags: ['server', 'win-server'],
    version: '0.1.0',
    status: 'online',
  },
  { machine_id: 'm-vdi-221', hostname: 'vdi-pool-221', tags: ['vdi', 'linux'], version: '0.1.0', status: 'idle' },
  { machine_id: 'm-ws-088', hostname: 'sales-ws-088', tags: ['sales', 'macos'], version: '0.1.0', status: 'offline' },
]);

export const demoTelemetry: Readonly<Record<string, MachineTelemetry>> = deepFreeze({
  'm-ws-014': {
    logged_on: 'ACME\\jsmith',
    ip: '10.0.3.14',
    session_count: 1,
    update_needed: false,
    wayland: false,
    cpu_series: [22, 31, 28, 44, 51, 38, 42, 35, 30, 47, 55, 40],
    mem_series: [61, 63, 62, 65, 70, 72, 71, 68, 66, 69, 74, 73],
    cpu_pct: 40,
    mem_pct: 73,
    mem_total_gb: 16,
    disks: [{ mount: 'C:', total_gb: 476, free_gb: 88 }],
    gpu: 'Intel UHD 770',
    wifi: 'ACME-CORP (-52 dBm)',
    net: [{ iface: 'Ethernet', ip: '10.0.3.14', rx_mbps: 4.2, tx_mbps: 1.1 }],
    procs: [
      { name: 'chrome.exe', cpu: 18, mem: 6 },
      { name: 'Teams.exe', cpu: 9, mem: 4 },
      { name: 'explorer.exe', cpu: 3, mem: 2 },
    ],
    os: 'Windows 11 Pro 23H2',
    uptime_h: 52,
  },
  'm-srv-002': {
    logged_on: '—',
    ip: '10.0.1.2',
    session_count: 2,
    update_needed: true,
    wayland: false,
    cpu_series: [12, 15, 11, 18, 22, 19, 25, 30, 28, 24, 20, 17],
    mem_series: [55, 56, 58, 60, 62, 61, 63, 64, 66, 65, 63, 62],
    cpu_pct: 17,
    mem_pct: 62,
    mem_total_gb: 64,
    disks: [
      { mount: 'C:', total_gb: 240, free_gb: 41 },
      { mount: 'D:', total_gb: 2048, free_gb: 730 },
    ],
    gpu: 'none (headless)',
    wifi: '—',
    net: [{ iface: 'eno1', ip: '10.0.1.2', rx_mbps: 22.8, tx_mbps: 30.4 }],
    procs: [
      { name: 'sqlservr.exe', cpu: 11, mem: 40 },
      { name: 'System', cpu: 3, mem: 2 },
    ],
    os: 'Windows Server 2022',
    uptime_h: 1180,
  },
  'm-vdi-221': {
    logged_on: 'j.doe',
    ip: '10.4.9.221',
    session_count: 1,
    update_needed: false,
    wayland: true,
    cpu_series: [8, 9, 12, 10, 7, 6, 9, 11, 14, 10, 8, 7],
    mem_series: [40, 42, 41, 43, 45, 44, 46, 47, 45, 44, 43, 42],
    cpu_pct: 7,
    mem_pct: 42,
    mem_total_gb: 8,
    disks: [{ mount: '/', total_gb: 120, free_gb: 63 }],
    gpu: 'virtio-gpu',
    wifi: '—',
    net: [{ iface: 'ens3', ip: '10.4.9.221', rx_mbps: 1.3, tx_mbps: 0.8 }],
    procs: [
      { name: 'gnome-shell', cpu: 5, mem: 8 },
      { name: 'firefox', cpu: 2, mem: 6 },
    ],
    os: 'Ubuntu 24.04 (Wayland)',
    uptime_h: 300,
  },
  'm-ws-088': {
    logged_on: 'sales\\kbrown',
    ip: '10.0.7.88',
    session_count: 0,
    update_needed: false,
    wayland: false,
    cpu_series: zeros12(),
    mem_series: zeros12(),
    cpu_pct: 0,
    mem_pct: 0,
    mem_total_gb: 16,
    disks: [{ mount: 'Macintosh HD', total_gb: 500, free_gb: 210 }],
    gpu: 'Apple M2',
    wifi: 'SALES-5G (offline)',
    net: [{ iface: 'en0', ip: '10.0.7.88', rx_mbps: 0, tx_mbps: 0 }],
    procs: [],
    os: 'macOS 14 Sonoma',
    uptime_h: 0,
  },
});

export const demoMachineNotes: Readonly<Record<string, string>> = deepFreeze({
  'm-srv-002': 'Primary DC. Patch window Sundays 02:00. Do NOT reboot during business hours.',
});

export const demoSessions: readonly SessionRecord[] = deepFreeze([
  {
    session_id: 'sess-1001',
    kind: 'support',
    machine_id: 'm-ws-014',
    hostname: 'acct-ws-014',
    technician: 'w.marlow',
    started_at: '2026-09-10T14:22:04Z',
    duration_s: 842,
    outcome: 'completed',
    tools: [
      { tool_name: 'ClearPrintSpooler', return_status: 0, summary: 'Spooler restarted; 3 stuck jobs purged.' },
      {
        tool_name: 'CollectEventLogs',
        return_status: 0,
        summary: 'System+Application logs zipped (2.1MB) and uploaded.',
      },
    ],
  },
  {
    session_id: 'sess-1002',
    kind: 'access',
    machine_id: 'm-srv-002',
    hostname: 'dc-srv-002',
    technician: 'a.tech',
    started_at: '2026-09-10T11:05:41Z',
    duration_s: 1930,
    outcome: 'completed',
    tools: [
      { tool_name: 'DiskCleanup', return_status: 0, summary: 'Reclaimed 8.4GB on C:.' },
      { tool_name: 'PatchInstall', return_status: 1602, summary: 'Reboot required to finish 2 updates.' },
    ],
  },
  {
    session_id: 'sess-1003',
    kind: 'remote_work',
    machine_id: 'm-vdi-221',
    hostname: 'vdi-pool-221',
    technician: 'remote:j.doe',
    started_at: '2026-09-09T09:00:00Z',
    duration_s: 27600,
    outcome: 'completed',
    tools: [],
  },
  {
    session_id: 'sess-1004',
    kind: 'support',
    machine_id: 'm-ws-088',
    hostname: 'sales-ws-088',
    technician: 'w.marlow',
    started_at: '2026-09-08T16:47:12Z',
    duration_s: 356,
    outcome: 'aborted',
    tools: [{ tool_name: 'AVQuickScan', return_status: 2, summary: 'Scan aborted: endpoint disconnected mid-run.' }],
  },
]);

export const demoChats: Readonly<Record<string, readonly ChatLine[]>> = deepFreeze({
  'sess-1001': [
    { from: 'customer', t: '14:22', text: 'Printer keeps jamming and the queue is stuck.' },
    { from: 'tech', t: '14:23', text: 'Thanks — I will clear the spooler now.' },
    { from: 'tech', t: '14:31', text: 'Spooler restarted, 3 stuck jobs purged. Try printing again.' },
    { from: 'customer', t: '14:34', text: 'Working now, thank you!' },
  ],
  'sess-1002': [{ from: 'tech', t: '11:05', text: 'Running disk cleanup + pending patches on the DC.' }],
});

export const demoRecordings: Readonly<Record<string, RecordingInfo>> = deepFreeze({
  'sess-1001': { recorded: true, size_mb: 42, encoded: false, password: false },
  'sess-1002': { recorded: true, size_mb: 118, encoded: true, password: true },
  'sess-1003': { recorded: false },
  'sess-1004': { recorded: false },
});

export const demoUsers: readonly ConsoleUser[] = deepFreeze([
  { id: 'u1', username: 'w.marlow', display_name: 'Wendell Marlow', role: 'admin', mfa_enabled: true },
  { id: 'u2', username: 'a.tech', display_name: 'Alex Tech', role: 'technician', mfa_enabled: true },
  { id: 'u3', username: 'j.doe', display_name: 'Jane Doe', role: 'remote_worker', mfa_enabled: false },
]);

export const demoTechGroups: readonly TechnicianGroup[] = deepFreeze([
  { id: 'tg-admins', name: 'Administrators', members: ['w.marlow'], remote_work: false, permissions: ['all'] },
  {
    id: 'tg-l1',
    name: 'Level 1 Support',
    members: ['a.tech'],
    remote_work: false,
    permissions: ['support', 'access', 'toolboxes'],
  },
  { id: 'tg-remote', name: 'Remote Workers', members: ['j.doe'], remote_work: true, permissions: ['remote_work'] },
]);

export const demoServerStatus: Readonly<ServerStatus> = deepFreeze({
  version: '0.1.0',
  public_accessible: true,
  public_ip: '198.51.100.24',
  firewall_ok: true,
  ports: [
    { port: 443, ok: true },
    { port: 80, ok: true },
    { port: 3478, ok: false },
  ],
});

export const demoAlertRules: readonly AlertRule[] = deepFreeze([
  {
    id: 'ar-disk',
    name: 'Low disk space',
    metric: 'disk.free_pct',
    group: 'OR',
    comparator: 'lt',
    trigger_threshold: 10,
    clear_threshold: 20,
    enabled: true,
    webhook_sinks: ['splunk-prod'],
  },
  {
    id: 'ar-mem',
    name: 'Sustained memory pressure',
    metric: 'mem.used_pct',
    group: 'AND',
    comparator: 'gt',
    trigger_threshold: 92,
    clear_threshold: 80,
    enabled: true,
    webhook_sinks: ['secops'],
  },
  {
    id: 'ar-cpu',
    name: 'CPU saturation',
    metric: 'cpu.used_pct',
    group: 'AND',
    comparator: 'gte',
    trigger_threshold: 95,
    clear_threshold: 70,
    enabled: false,
    webhook_sinks: [],
  },
]);

export const demoAlertGroups: readonly AlertGroup[] = deepFreeze([
  { id: 'g-monitoring', name: 'Monitoring Alerts', kind: 'aggregate', ruleIds: ['ar-disk', 'ar-mem', 'ar-cpu'] },
  { id: 'g-triggered', name: 'Triggered Alerts', kind: 'aggregate', ruleIds: ['ar-disk'] },
  { id: 'g-servers', name: 'Servers', kind: 'group', ruleIds: ['ar-cpu', 'ar-mem'] },
  { id: 'g-workstations', name: 'Workstations', kind: 'group', ruleIds: ['ar-disk'] },
  { id: 'g-events', name: 'Server Event Alerts', kind: 'events', ruleIds: [] },
]);

export const serverEventTypes: readonly string[] = deepFreeze([
  'Machine came online',
  'Machine went offline',
  'Support session began',
  'Support session ended',
  'Customer joined queue',
  'Customer left queue',
  'Session assigned to technician',
  'Technician login',
  'Technician failed login',
  'MFA verification failed',
  'IP address banned',
  'Configuration changed',
  'Tool modified',
  'Tool deleted',
  'Tool executed',
  'Admin action performed',
]);

export const demoQueue: readonly QueueEntry[] = deepFreeze([
  {
    id: 'q1',
    name: 'Dana Reeves',
    issue: 'Outlook will not open',
    machine: 'DANA-LT-19',
    os: 'Windows 11',
    waiting_s: 92,
    technician: null,
  },
  {
    id: 'q2',
    name: 'Marco Lin',
    issue: 'VPN keeps dropping',
    machine: 'MARCO-WS',
    os: 'macOS 14',
    waiting_s: 240,
    technician: null,
  },
]);

export const demoActiveSupport: readonly ActiveSupportSession[] = deepFreeze([
  { id: 's-201', customer: 'Priya Shah', machine: 'PRIYA-WS-02', duration_s: 610, technician: 'w.marlow' },
]);

export const demoInvitations: readonly Invitation[] = deepFreeze([
  {
    id: 'inv-1',
    name: 'Onboarding — Finance',
    created_at: '2026-09-08T10:00:00Z',
    creator: 'w.marlow',
    code: 'ONB-3905',
    expires: '2026-09-15',
  },
  {
    id: 'inv-2',
    name: 'Vendor access (temp)',
    created_at: '2026-09-09T14:30:00Z',
    creator: 'a.tech',
    code: 'TMP-2563',
    expires: '2026-09-11',
  },
]);

export const demoNotifications: readonly Notification[] = deepFreeze([
  {
    id: 'n1',
    kind: 'alert',
    read: false,
    at: '2026-09-10T14:40:00Z',
    text: 'Low disk space triggered on acct-ws-014 (C: 8% free).',
  },
  {
    id: 'n2',
    kind: 'session',
    read: false,
    at: '2026-09-10T14:22:00Z',
    text: 'Support session started with Dana Reeves.',
  },
  {
    id: 'n3',
    kind: 'update',
    read: true,
    at: '2026-09-10T09:12:00Z',
    text: 'Agent update available for dc-srv-002 (0.1.0 → 0.1.1).',
  },
  {
    id: 'n4',
    kind: 'security',
    read: true,
    at: '2026-09-09T22:03:00Z',
    text: 'Failed login for technician a.tech from 203.0.113.7 (IP later banned).',
  },
]);
