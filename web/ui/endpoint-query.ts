import { searchQuery } from './endpoint-search';
import type { FleetEntry } from './fleet';

type Comparison = '>' | '>=' | '<' | '<=' | '=';

// What each field key looks at. Status and tags match a whole value; the other texts
// match when they hold the value. The numbers compare.
const exactFields = {
  status: (e: FleetEntry): readonly string[] => [e.agent.status],
  tag: (e: FleetEntry): readonly string[] => e.agent.tags,
};
const textFields = {
  ...exactFields,
  os: (e: FleetEntry): readonly string[] => [e.facts.os],
  user: (e: FleetEntry): readonly string[] => [e.facts.user],
  ip: (e: FleetEntry): readonly string[] => [e.facts.ip],
  id: (e: FleetEntry): readonly string[] => [e.agent.machine_id],
};
const numberFields = {
  cpu: (e: FleetEntry): number => e.facts.cpu,
  mem: (e: FleetEntry): number => e.facts.mem,
  sessions: (e: FleetEntry): number => e.facts.sessions,
};

export type TextKey = keyof typeof textFields;
export type NumberKey = keyof typeof numberFields;

/** One field term of a query; a term with `negated` keeps what the term alone would drop. */
export type FieldTerm =
  | { readonly key: TextKey; readonly values: readonly string[]; readonly negated: boolean }
  | { readonly key: NumberKey; readonly op: Comparison; readonly value: number; readonly negated: boolean };

export interface EndpointQuery {
  readonly terms: readonly FieldTerm[];
  /** The plain text, in lower case, looked for under the one search rule; empty keeps all. */
  readonly text: string;
}

/** The field keys in the order completion offers them. */
export const fieldKeys = [...Object.keys(textFields), ...Object.keys(numberFields)] as (TextKey | NumberKey)[];

// A token runs to the next blank outside double quotes; an open quote runs to the end.
const tokenPattern = /(?:[^\s"]+|"[^"]*"?)+/g;
const termPattern = /^(-?)([a-z]+)(>=|<=|:|>|<|=)(.*)$/is;
const unquote = (value: string): string => value.replace(/"/g, '');

const isTextKey = (key: string): key is TextKey => Object.hasOwn(textFields, key);
const isNumberKey = (key: string): key is NumberKey => Object.hasOwn(numberFields, key);

/**
 * A token as a field term; null for a field still without its value (as while it is typed,
 * which keeps every endpoint); undefined for plain text.
 */
function parseTerm(token: string): FieldTerm | null | undefined {
  const m = termPattern.exec(token);
  if (!m) return undefined;
  const [, minus, rawKey, op, rawValue] = m;
  const key = rawKey.toLowerCase();
  const value = unquote(rawValue);
  const negated = minus === '-';
  if (isTextKey(key) && op === ':') {
    const values = value.toLowerCase().split('|').filter(Boolean);
    return values.length ? { key, values, negated } : null;
  }
  if (!isNumberKey(key)) return undefined;
  if (value === '') return null;
  const n = Number(value);
  if (!Number.isFinite(n)) return undefined;
  return { key, op: op === ':' ? '=' : (op as Comparison), value: n, negated };
}

/**
 * Reads a search: `status:online|idle`, `tag:lab`, `os:`, `user:`, `ip:`, `id:`, `cpu>80`,
 * `mem>=50`, `sessions>0`, a leading "-" negates a term, double quotes hold blanks. When the
 * query has no field term it is plain text exactly as typed (blanks kept); otherwise the
 * words that are not terms, joined by single blanks, are its plain text.
 */
export function parseQuery(query: string): EndpointQuery {
  const terms: FieldTerm[] = [];
  const words: string[] = [];
  let hasFields = false;
  for (const token of query.match(tokenPattern) ?? []) {
    const term = parseTerm(token);
    if (term === undefined) words.push(unquote(token));
    else {
      hasFields = true;
      if (term) terms.push(term);
    }
  }
  return { terms, text: searchQuery(hasFields ? words.join(' ') : query) };
}

function compare(a: number, op: Comparison, b: number): boolean {
  switch (op) {
    case '>':
      return a > b;
    case '>=':
      return a >= b;
    case '<':
      return a < b;
    case '<=':
      return a <= b;
    case '=':
      return a === b;
  }
}

function matchesTerm(entry: FleetEntry, term: FieldTerm): boolean {
  let hit: boolean;
  if (isNumberKey(term.key)) {
    const t = term as Extract<FieldTerm, { op: Comparison }>;
    hit = compare(numberFields[t.key](entry), t.op, t.value);
  } else {
    const t = term as Extract<FieldTerm, { values: readonly string[] }>;
    const exact = Object.hasOwn(exactFields, t.key);
    hit = textFields[t.key](entry).some((field) => {
      const f = field.toLowerCase();
      return t.values.some((v) => (exact ? f === v : f.includes(v)));
    });
  }
  return hit !== term.negated;
}

export function matchesQuery(entry: FleetEntry, query: EndpointQuery): boolean {
  return query.terms.every((t) => matchesTerm(entry, t)) && entry.searchKey.includes(query.text);
}

/** A completion of the word being typed: what it reads, how many endpoints have it, the new query. */
export interface Completion {
  readonly label: string;
  readonly count?: number;
  readonly query: string;
}

const valueCounts = new WeakMap<readonly FleetEntry[], Map<TextKey, [string, number][]>>();

/** The values of a text field over a list, most frequent first; worked out once per list and key. */
function valuesOf(entries: readonly FleetEntry[], key: TextKey): [string, number][] {
  let byKey = valueCounts.get(entries);
  if (!byKey) valueCounts.set(entries, (byKey = new Map()));
  let values = byKey.get(key);
  if (!values) {
    const counts = new Map<string, number>();
    for (const e of entries) {
      for (const v of new Set(textFields[key](e))) {
        if (v !== '' && v !== '—') counts.set(v, (counts.get(v) ?? 0) + 1);
      }
    }
    values = [...counts].sort((a, b) => b[1] - a[1]);
    byKey.set(key, values);
  }
  return values;
}

const quoted = (value: string): string => (/[\s"]/.test(value) ? `"${unquote(value)}"` : value);

/**
 * Completions of the last word of a query: the field keys it begins, or the values of its
 * field with the number of endpoints of the list that have each (at most `limit`).
 */
export function completeQuery(entries: readonly FleetEntry[], query: string, limit = 8): Completion[] {
  const tokens = query.match(tokenPattern);
  const last = tokens?.[tokens.length - 1];
  if (!last || !query.endsWith(last)) return [];
  const before = query.slice(0, query.length - last.length);
  const m = /^(-?)([a-z]*)(:?)(.*)$/is.exec(last);
  if (!m) return [];
  const [, minus, rawKey, colon, rawValue] = m;
  const key = rawKey.toLowerCase();
  if (!colon) {
    if (rawValue !== '' || key === '') return [];
    return fieldKeys
      .filter((k) => k.startsWith(key))
      .map((k) => {
        const typed = `${minus}${k}${isTextKey(k) ? ':' : '>'}`;
        return { label: typed, query: before + typed };
      });
  }
  if (!isTextKey(key)) return [];
  const partial = unquote(rawValue).toLowerCase();
  const exact = Object.hasOwn(exactFields, key);
  const found: Completion[] = [];
  for (const [value, count] of valuesOf(entries, key)) {
    const v = value.toLowerCase();
    if (v !== partial && (exact ? v.startsWith(partial) : v.includes(partial))) {
      found.push({ label: value, count, query: `${before}${minus}${key}:${quoted(value)} ` });
      if (found.length === limit) break;
    }
  }
  return found;
}
