import { pathSegment } from '../api/path-segment';
import type { SessionGrant } from '../sessions/types';
import { supportPortalHost } from '../settings';

/** The link a customer follows to redeem an invitation code. */
export function invitationJoinLink(code: string): string {
  return `https://${supportPortalHost}/join?code=${code}`;
}

const FILLER = 'ROOKVL';

/**
 * The short code attendees type to join a presentation: the last six ASCII letters and
 * digits of the session id in capitals (filled up from "ROOKVL" when fewer), split three
 * and three by a hyphen.
 */
export function presentationJoinCode(sessionId: string | undefined): string {
  const kept = (sessionId ?? '').replace(/[^A-Za-z0-9]/g, '').toUpperCase();
  const six = kept.length >= 6 ? kept.slice(-6) : (kept + FILLER).slice(0, 6);
  return `${six.slice(0, 3)}-${six.slice(3)}`;
}

/**
 * The link attendees open to join a presentation, or null when the session id cannot form one
 * ("." or ".."). The session id is one encoded path segment, so a server id holding "?", "#",
 * "/" or "&" cannot change the link; a grant without one gives an empty segment.
 */
export function presentationJoinLink(grant: Pick<SessionGrant, 'session_id'>): string | null {
  const sessionId = grant.session_id ?? '';
  const segment = pathSegment(sessionId);
  return segment === null ? null : `rookvale://present/${segment}?code=${presentationJoinCode(sessionId)}`;
}
