// Switchable failures: rules that take over the answer of matching API requests.

export const maxDelayMs = 10 * 60 * 1000;

/**
 * @typedef {{
 *   id: number, method?: string, path: string, status?: number, body?: unknown, text?: string,
 *   statusText?: string, headers?: Record<string, string>, delayMs?: number, drop?: boolean, times?: number
 * }} FailureRule
 */

const known = new Set([
  'method',
  'path',
  'status',
  'body',
  'text',
  'statusText',
  'headers',
  'delayMs',
  'drop',
  'times',
]);

/**
 * Checks a rule given to the control API.
 * @returns {{ rule: Omit<FailureRule, 'id'> } | { error: string }}
 */
export function parseRule(input) {
  if (typeof input !== 'object' || input === null || Array.isArray(input)) return { error: 'a rule is a JSON object' };
  const unknown = Object.keys(input).filter((k) => !known.has(k));
  if (unknown.length) return { error: `unknown member(s): ${unknown.join(', ')}` };
  const r = input;
  if (typeof r.path !== 'string' || !r.path.startsWith('/')) return { error: 'path must be a text beginning with "/"' };
  if (r.method !== undefined && (typeof r.method !== 'string' || !/^[A-Za-z]+$/.test(r.method)))
    return { error: 'method must be a word such as GET' };
  if (r.status !== undefined && (!Number.isInteger(r.status) || r.status < 200 || r.status > 599))
    return { error: 'status must be an integer from 200 to 599' };
  if (r.body !== undefined && r.text !== undefined) return { error: 'give body or text, not both' };
  if (r.text !== undefined && typeof r.text !== 'string') return { error: 'text must be a text' };
  if (r.statusText !== undefined && (typeof r.statusText !== 'string' || /[\r\n]/.test(r.statusText)))
    return { error: 'statusText must be a one-line text' };
  if (
    r.headers !== undefined &&
    (typeof r.headers !== 'object' || r.headers === null || Object.values(r.headers).some((v) => typeof v !== 'string'))
  ) {
    return { error: 'headers must map names to texts' };
  }
  if (r.delayMs !== undefined && (!Number.isFinite(r.delayMs) || r.delayMs < 0 || r.delayMs > maxDelayMs))
    return { error: `delayMs must be from 0 to ${maxDelayMs}` };
  if (r.drop !== undefined && typeof r.drop !== 'boolean') return { error: 'drop must be true or false' };
  if (r.times !== undefined && (!Number.isInteger(r.times) || r.times < 1))
    return { error: 'times must be a positive integer' };
  if (r.drop && (r.status !== undefined || r.body !== undefined || r.text !== undefined))
    return { error: 'a dropped request has no status or body' };
  const rule = { ...r, path: r.path.startsWith('/api/v1/') ? r.path.slice('/api/v1'.length) : r.path };
  if (rule.method) rule.method = rule.method.toUpperCase();
  return { rule };
}

/**
 * True when the rule applies to this request. `path` is relative to /api/v1; the rule's
 * path may use "*" for any run of characters and is compared with the path both as sent
 * and percent-decoded.
 */
export function ruleMatches(rule, method, path) {
  if (rule.method && rule.method !== method) return false;
  const re = globToRegExp(rule.path);
  if (re.test(path)) return true;
  try {
    return re.test(decodeURIComponent(path));
  } catch {
    return false;
  }
}

function globToRegExp(glob) {
  const escaped = glob.split('*').map((p) => p.replace(/[.*+?^${}()|[\]\\]/g, '\\$&'));
  return new RegExp(`^${escaped.join('.*')}/?$`);
}

/** Takes the newest matching rule, counting down its `times`. */
export function takeRule(rules, method, path) {
  for (let i = rules.length - 1; i >= 0; i--) {
    const rule = rules[i];
    if (!ruleMatches(rule, method, path)) continue;
    if (rule.times !== undefined) {
      rule.times -= 1;
      if (rule.times <= 0) rules.splice(i, 1);
    }
    return rule;
  }
  return undefined;
}
