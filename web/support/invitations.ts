import type { Invitation } from '../demo/types';
import { freeNumberedId } from './free-id';
import { SUPPORT_TECHNICIAN } from './support-queue';
import { oneEmailAddress } from '../ui';

/** The invitation open in the editor; `_new` marks one made by Create and not yet saved. */
export type PendingInvitation = Invitation & { readonly _new?: boolean };

/** What the editor puts into the invitation it saves. */
export interface InvitationEdits {
  readonly name: string;
  readonly expires: string;
}

const NEW_ID_PREFIX = 'inv-new-';
const CODE_RANGE = 9000;
// The largest multiple of the range below 2^32: draws at or above it are drawn again, so
// every number of the range is equally likely.
const UNBIASED_LIMIT = Math.floor(2 ** 32 / CODE_RANGE) * CODE_RANGE;

/** A number from 1000 to 9999, uniformly, from the platform's cryptographic generator. */
export function randomCodeNumber(): number {
  const cell = new Uint32Array(1);
  do crypto.getRandomValues(cell);
  while (cell[0] >= UNBIASED_LIMIT);
  return 1000 + (cell[0] % CODE_RANGE);
}

/**
 * A new invitation code "INV-<four digits>" that no invitation of the list has, drawing
 * again on a clash. Only when every such code is in use is a clashing one kept.
 */
export function drawInvitationCode(list: readonly Invitation[], draw: () => number = randomCodeNumber): string {
  const taken = new Set(list.map((inv) => inv.code));
  let code = `INV-${draw()}`;
  for (let tries = 1; taken.has(code) && tries < 10 * CODE_RANGE; tries += 1) code = `INV-${draw()}`;
  return code;
}

/** The invitation Create opens in the editor, expiring a week after it is made; it joins the list only when saved. */
export function newInvitation(
  list: readonly Invitation[],
  now: Date,
  draw: () => number = randomCodeNumber,
): PendingInvitation {
  const weekLater = new Date(now);
  weekLater.setDate(now.getDate() + 7);
  const n = list.length + 1;
  return {
    id: freeNumberedId(
      NEW_ID_PREFIX,
      n,
      list.map((inv) => inv.id),
    ).id,
    name: `New invitation ${n}`,
    created_at: now.toISOString(),
    creator: SUPPORT_TECHNICIAN,
    code: drawInvitationCode(list, draw),
    expires: localDateText(weekLater),
    _new: true,
  };
}

/**
 * The list after Save: an edited invitation is replaced in its place (code and creation
 * time kept); a new one is appended without its `_new` mark, under an id no other has.
 */
export function saveInvitation(
  list: readonly Invitation[],
  pending: PendingInvitation,
  edits: InvitationEdits,
): Invitation[] {
  const { _new: isNew, ...stored } = pending;
  const saved: Invitation = { ...stored, name: edits.name, expires: edits.expires };
  if (!isNew) return list.map((inv) => (inv.id === saved.id ? saved : inv));
  const ids = list.map((inv) => inv.id);
  const id = ids.includes(saved.id) ? freeNumberedId(NEW_ID_PREFIX, list.length + 1, ids).id : saved.id;
  return [...list, { ...saved, id }];
}

/** A time's calendar date in the local time zone, as a date field holds it: "2026-09-17". */
export function localDateText(time: Date): string {
  return new Date(time.getTime() - time.getTimezoneOffset() * 60_000).toISOString().slice(0, 10);
}

/** Whether the expiry is a date field's date ("2026-09-30"), the only form the editor keeps. */
export function isExpiryDate(expires: string): boolean {
  return /^\d{4}-\d\d-\d\d$/.test(expires);
}

/** Why an expired invitation cannot be sent. */
export const expiredNote = 'Expired: edit its date to send it';

/** An invitation expires at the end of its expiry day; an expiry that is no date never counts as past. */
export function isExpired(expires: string, now: number): boolean {
  return isExpiryDate(expires) && expires < localDateText(new Date(now));
}

/**
 * The mailto link that opens the desktop's mail client on an invitation to `to`, or null
 * unless `to` is one address. Every part is percent-encoded, so typed text cannot add a
 * recipient or a header.
 */
export function invitationMailto(to: string, code: string, joinLink: string): string | null {
  const address = oneEmailAddress(to);
  if (!address) return null;
  const [local, domain] = address.split('@').map(encodeURIComponent);
  const body = encodeURIComponent(`Join the remote support session: ${joinLink} (code ${code})`);
  return `mailto:${local}@${domain}?subject=Remote%20support%20invitation&body=${body}`;
}
