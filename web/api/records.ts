import type { Agent } from './types';

/**
 * Server records pass through a normaliser once, at the edge: a field that is not of its
 * type counts as missing, and anything that is not a record at all is left out.
 */
export type RawRecord = Readonly<Record<string, unknown>>;

/** True for a plain record (not null, not a list). */
export function isRecord(value: unknown): value is RawRecord {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** The field as text; anything else counts as missing and gives `fallback`. */
export function textField(record: RawRecord, key: string, fallback = ''): string {
  const value = Object.hasOwn(record, key) ? record[key] : undefined;
  return typeof value === 'string' ? value : fallback;
}

/** The field as a finite number; anything else counts as missing and gives `fallback`. */
export function numberField(record: RawRecord, key: string, fallback = 0): number {
  const value = Object.hasOwn(record, key) ? record[key] : undefined;
  return typeof value === 'number' && Number.isFinite(value) ? value : fallback;
}

/** The field as a boolean; anything else gives `fallback`. */
export function booleanField(record: RawRecord, key: string, fallback = false): boolean {
  const value = Object.hasOwn(record, key) ? record[key] : undefined;
  return typeof value === 'boolean' ? value : fallback;
}

/** The field as a list of texts; a field that is not a list gives none, entries that are not text are dropped. */
export function textListField(record: RawRecord, key: string): string[] {
  const value = Object.hasOwn(record, key) ? record[key] : undefined;
  return Array.isArray(value) ? value.filter((item): item is string => typeof item === 'string') : [];
}

/** The records of a list answer, each through `normaliseOne`; an answer that is not a list gives none. */
export function normaliseList<T>(raw: unknown, normaliseOne: (record: RawRecord) => T | null): T[] {
  if (!Array.isArray(raw)) return [];
  const out: T[] = [];
  for (const item of raw) {
    const record = isRecord(item) ? normaliseOne(item) : null;
    if (record !== null) out.push(record);
  }
  return out;
}

/** One endpoint record made safe to show. */
export function normaliseAgent(r: RawRecord): Agent {
  return {
    machine_id: textField(r, 'machine_id'),
    hostname: textField(r, 'hostname'),
    tags: textListField(r, 'tags'),
    version: textField(r, 'version'),
    status: textField(r, 'status'),
  };
}

/** The endpoint list of a server answer; entries that are not records are left out. */
export function normaliseAgents(raw: unknown): Agent[] {
  return normaliseList(raw, normaliseAgent);
}
