import type { ConsoleUser } from './types';
import { booleanField, normaliseList, textField, type RawRecord } from './records';

/**
 * One technician account made safe to show: texts that are not text count as empty, and
 * MFA counts as enabled only for a true `mfa_enabled`.
 */
export function normaliseUser(r: RawRecord): ConsoleUser {
  return {
    id: textField(r, 'id'),
    username: textField(r, 'username'),
    display_name: textField(r, 'display_name'),
    role: textField(r, 'role'),
    mfa_enabled: booleanField(r, 'mfa_enabled'),
  };
}

/** The accounts of a server answer; entries that are not records are left out. */
export function normaliseUsers(raw: unknown): ConsoleUser[] {
  return normaliseList(raw, normaliseUser);
}
