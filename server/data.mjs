// The stand-in's own records, shaped like the console's wire records but distinct from
// the console's built-in demo rows, so a test can tell server data from the offline seed.

/** @typedef {{ machine_id: string, hostname: string, tags: string[], version: string, status: string }} Agent */
/** @typedef {{ id: string, username: string, display_name: string, role: string, mfa_enabled: boolean }} ConsoleUser */

/** @type {readonly Agent[]} */
export const serverAgents = deepFreeze([
  agent('m-ws-101', 'hr-ws-101', ['hr', 'win11'], '0.1.1', 'online'),
  agent('m-lt-207', 'eng-lt-207', ['engineering', 'ubuntu'], '0.1.1', 'online'),
  agent('m-srv-010', 'file-srv-010', ['server', 'win-server'], '0.1.0', 'online'),
  agent('m-srv-011', 'db-srv-011', ['server', 'linux'], '0.1.1', 'idle'),
  agent('m-ws-134', 'finance-ws-134', ['finance', 'win10'], '0.1.0', 'offline'),
  agent('m-mac-045', 'design-mac-045', ['design', 'macos'], '0.1.1', 'online'),
  agent('m-kiosk-003', 'lobby-kiosk-003', ['kiosk', 'win11'], '0.1.0', 'idle'),
  agent('m-vdi-305', 'vdi-pool-305', ['vdi', 'linux'], '0.1.1', 'online'),
  agent('m-lt-219', 'field-lt-219', ['field', 'win11'], '0.1.0', 'offline'),
  agent('m-ws-162', 'support-ws-162', ['support', 'win11'], '0.1.1', 'online'),
  agent('m-pos-021', 'store-pos-021', ['retail', 'linux'], '0.1.0', 'online'),
  agent('m-srv-030', 'backup-srv-030', ['server', 'linux'], '0.1.1', 'idle'),
]);

/** @type {readonly ConsoleUser[]} */
export const serverUsers = deepFreeze([
  { id: 'u11', username: 'r.okafor', display_name: 'Ruth Okafor', role: 'admin', mfa_enabled: true },
  { id: 'u12', username: 't.brandt', display_name: 'Tobias Brandt', role: 'technician', mfa_enabled: true },
  { id: 'u13', username: 'm.santos', display_name: 'Mariana Santos', role: 'technician', mfa_enabled: false },
  { id: 'u14', username: 'k.ito', display_name: '', role: 'technician', mfa_enabled: true },
  { id: 'u15', username: 'l.novak', display_name: 'Lena Novak', role: 'remote_worker', mfa_enabled: false },
]);

export const serverAlertRules = deepFreeze([
  {
    id: 'ar-temp',
    name: 'CPU temperature high',
    metric: 'hw.cpu_temp_c',
    group: 'AND',
    comparator: 'gt',
    trigger_threshold: 85,
    clear_threshold: 75,
    enabled: true,
    webhook_sinks: ['secops'],
  },
  {
    id: 'ar-uptime',
    name: 'Reboot overdue',
    metric: 'os.uptime_h',
    group: 'AND',
    comparator: 'gte',
    trigger_threshold: 720,
    clear_threshold: 720,
    enabled: true,
    webhook_sinks: [],
  },
  {
    id: 'ar-gateway',
    name: 'Gateway unreachable',
    metric: 'net.tcp_port_up',
    group: 'OR',
    comparator: 'lt',
    trigger_threshold: 1,
    clear_threshold: 1,
    enabled: true,
    webhook_sinks: ['splunk-prod', 'noc-pager'],
  },
  {
    id: 'ar-swap',
    name: 'Swap usage high',
    metric: 'mem.swap_pct',
    group: 'OR',
    comparator: 'gte',
    trigger_threshold: 60,
    clear_threshold: 40,
    enabled: false,
    webhook_sinks: [],
  },
]);

const departments = [
  ['accounting', 'acct'],
  ['sales', 'sales'],
  ['engineering', 'eng'],
  ['hr', 'hr'],
  ['support', 'support'],
  ['finance', 'finance'],
  ['design', 'design'],
  ['legal', 'legal'],
  ['operations', 'ops'],
  ['marketing', 'mktg'],
];
const platforms = [
  ['win11', 'ws'],
  ['win10', 'ws'],
  ['macos', 'mac'],
  ['ubuntu', 'lt'],
  ['win-server', 'srv'],
  ['linux', 'srv'],
  ['win11', 'lt'],
];

/** Upper bound for generated lists; a benchmark needs 10,000, this leaves room. */
export const maxGeneratedAgents = 100_000;

/**
 * `count` endpoints made deterministically from their index, so two runs (and two
 * stand-ins) serve the same list. Numbers are not zero-padded, so sorting by name
 * exercises numeric collation (eng-ws-9 before eng-ws-10).
 * @param {number} count
 * @returns {Agent[]}
 */
export function generateAgents(count) {
  const n = Math.max(0, Math.min(maxGeneratedAgents, Math.trunc(count)));
  const list = new Array(n);
  for (let i = 1; i <= n; i++) {
    const h = hash(i);
    const [dept, deptShort] = departments[h % departments.length];
    const [platform, kind] = platforms[(h >>> 8) % platforms.length];
    const roll = (h >>> 16) % 100;
    const status = roll < 70 ? 'online' : roll < 85 ? 'idle' : 'offline';
    list[i - 1] = agent(
      `m-gen-${i}`,
      `${deptShort}-${kind}-${i}`,
      [dept, platform],
      (h >>> 24) % 3 === 0 ? '0.1.0' : '0.1.1',
      status,
    );
  }
  return list;
}

function agent(machine_id, hostname, tags, version, status) {
  return { machine_id, hostname, tags, version, status };
}

// A small integer hash (xorshift-multiply) giving well-spread bits for consecutive indices.
function hash(i) {
  let x = Math.imul(i ^ 0x5bd1e995, 0x9e3779b1);
  x ^= x >>> 15;
  x = Math.imul(x, 0x85ebca6b);
  x ^= x >>> 13;
  return x >>> 0;
}

/**
 * @template T
 * @param {T} value
 * @returns {T}
 */
function deepFreeze(value) {
  if (value && typeof value === 'object' && !Object.isFrozen(value)) {
    Object.freeze(value);
    for (const v of Object.values(value)) deepFreeze(v);
  }
  return value;
}

/**
 * @template T
 * @param {T} value
 * @returns {T}
 */
export function copy(value) {
  return structuredClone(value);
}
