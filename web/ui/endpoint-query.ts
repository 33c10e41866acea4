import { searchQuery } from './endpoint-search';
import type { FleetEntry } from './fleet';

type Test = (entry: FleetEntry) => boolean;

// What each field key looks at, and how: 0 a whole value (status, tags), 1 a value it
// holds (the other texts), 2 a number to compare.
const fields: Record<string, [(e: FleetEntry) => readonly string[] | number, 0 | 1 | 2]> = {
  status: [(e) => [e.agent.status], 0],
  tag: [(e) => e.agent.tags, 0],
  os: [(e) => [e.facts.os], 1],
  user: [(e) => [e.facts.user], 1],
  ip: [(e) => [e.facts.ip], 1],
  id: [(e) => [e.agent.machine_id], 1],
  cpu: [(e) => e.facts.cpu, 2],
  mem: [(e) => e.facts.mem, 2],
  sessions: [(e) => e.facts.sessions, 2],
};

/** The field keys in the order completion offers them. */
export const fieldKeys = Object.keys(fields);

const comparisons: Record<string, (a: number, b: number) => boolean> = {
  '>': (a, b) => a > b,
  '>=': (a, b) => a >= b,
  '<': (a, b) => a < b,
  '<=': (a, b) => a <= b,
  '=': (a, b) => a === b,
};

export interface EndpointQuery {
  /** The field terms, each a test every kept endpoint passes. */
  readonly terms: readonly Test[];
  /** The plain text, in lower case, looked for under the one search rule; empty keeps all. */
  readonly text: string;
}

// A token runs to the next blank outside double quotes; an open quote runs to the end.
const tokenPattern = /(?:[^\s"]+|"[^"]*"?)+/g;
const termPattern = /^(-?)([a-z]+)(>=|<=|[:><=])(.*)$/is;
const unquote = (value: string): string => value.replace(/"/g, '');
const fieldOf = (key: string): (typeof fields)[string] | undefined =>
  Object.hasOwn(fields, key) ? fields[key] : undefined;

/**
 * A token as a field term; null for a field still without its value (as while it is typed,
 * which keeps every endpoint); undefined for plain text.
 */
function parseTerm(token: string): Test | null | undefined {
  const [, minus, key, op, raw] = termPattern.exec(token) ?? [];
  const field = key && fieldOf(key.toLowerCase());
  if (!field) return undefined;
  const [read, kind] = field;
  const value = unquote(raw).toLowerCase();
  let test: Test;
  if (kind < 2) {
    const values = value.split('|').filter(Boolean);
    if (op !== ':') return undefined;
    if (!values.length) return null;
    test = (e) =>
      (read(e) as readonly string[]).some((text) => {
        const t = text.toLowerCase();
        return values.some((v) => (kind ? t.includes(v) : t === v));
      });
  } else {
    if (value === '') return null;
    const n = Number(value);
    if (!Number.isFinite(n)) return undefined;
    const compare = comparisons[op === ':' ? '=' : op];
    test = (e) => compare(read(e) as number, n);
  }
  return minus ? (e) => !test(e) : test;
}

/**
 * Reads a search: `status:online|idle`, `tag:lab`, `os:`, `user:`, `ip:`, `id:`, `cpu>80`,
 * `mem>=50`, `sessions>0`, a leading "-" negates a term, double quotes hold blanks. When the
 * query has no field term it is plain text exactly as typed (blanks kept); otherwise the
 * words that are not terms, joined by single blanks, are its plain text.
 */
export function parseQuery(query: string): EndpointQuery {
  const terms: Test[] = [];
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

export function matchesQuery(entry: FleetEntry, query: EndpointQuery): boolean {
  return query.terms.every((t) => t(entry)) && entry.searchKey.includes(query.text);
}

/** A completion of the word being typed: what it reads, how many endpoints have it, the new query. */
export interface Completion {
  readonly label: string;
  readonly count?: number;
  readonly query: string;
}

const valueCounts = new WeakMap<readonly FleetEntry[], Map<string, [string, number][]>>();

/** The values of a text field over a list, most frequent first; worked out once per list and key. */
function valuesOf(entries: readonly FleetEntry[], key: string, read: (e: FleetEntry) => unknown): [string, number][] {
  let byKey = valueCounts.get(entries);
  if (!byKey) valueCounts.set(entries, (byKey = new Map()));
  let values = byKey.get(key);
  if (!values) {
    const counts = new Map<string, number>();
    for (const e of entries) {
      for (const v of new Set(read(e) as string[])) if (v && v !== '—') counts.set(v, (counts.get(v) ?? 0) + 1);
    }
    byKey.set(key, (values = [...counts].sort((a, b) => b[1] - a[1])));
  }
  return values;
}

/**
 * Completions of the last word of a query: the field keys it begins, or the values of its
 * field with the number of endpoints of the list that have each (at most 8).
 */
export function completeQuery(entries: readonly FleetEntry[], query: string): Completion[] {
  const last = query.match(tokenPattern)?.pop() ?? '';
  if (!last || !query.endsWith(last)) return [];
  const before = query.slice(0, -last.length);
  const [, minus, rawKey, colon, rawValue] = /^(-?)([a-z]*)(:?)(.*)$/is.exec(last) ?? [];
  const key = rawKey.toLowerCase();
  if (!colon) {
    if (rawValue || !key) return [];
    return fieldKeys
      .filter((k) => k.startsWith(key))
      .map((k) => {
        const typed = minus + k + (fields[k][1] < 2 ? ':' : '>');
        return { label: typed, query: before + typed };
      });
  }
  const field = fieldOf(key);
  if (!field || field[1] > 1) return [];
  const partial = unquote(rawValue).toLowerCase();
  const found: Completion[] = [];
  for (const [value, count] of valuesOf(entries, key, field[0])) {
    const v = value.toLowerCase();
    if (v !== partial && (field[1] ? v.includes(partial) : v.startsWith(partial))) {
      const quoted = /[\s"]/.test(value) ? `"${unquote(value)}"` : value;
      if (found.push({ label: value, count, query: `${before}${minus}${key}:${quoted} ` }) === 8) break;
    }
  }
  return found;
}
