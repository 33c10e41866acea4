import type { Invitation } from '../demo/types';
import { freeNumberedId } from './free-id';
import { SUPPORT_TECHNICIAN } from './support-queue';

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

/** The invitation Create opens in the editor; it joins the list only when saved. */
export function newInvitation(
  list: readonly Invitation[],
  createdAt: string,
  draw: () => number = randomCodeNumber,
): PendingInvitation {
  const n = list.length + 1;
  return {
    id: freeNumberedId(
      NEW_ID_PREFIX,
      n,
      list.map((inv) => inv.id),
    ).id,
    name: `New invitation ${n}`,
    created_at: createdAt,
    creator: SUPPORT_TECHNICIAN,
    code: drawInvitationCode(list, draw),
    expires: '2026-09-30',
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
