import { useCallback, useEffect, useRef, useState } from 'react';
import { openSession, type OpenedSession, type SessionClient, type SessionRequest } from './grants';
import type { SessionGrant } from './types';

export interface OpenGrant {
  grant: SessionGrant;
  /** Counts the grants opened, so each opens a fresh window (use it as the window's key). */
  seq: number;
  /** For a stub grant, the notice the window shows: that it is a stub, and why. Empty otherwise. */
  notice: string;
  /** Whether the grant is the request's stub, standing in because no server answered. */
  stub: boolean;
}

export interface SessionOpener {
  open: OpenGrant | null;
  /** The key of the request in flight (the latest one started); empty when none is. */
  pendingKey: string;
  /** Banner text of the last request: empty after a success, null while the banner belongs to the list's load. */
  banner: string | null;
  /**
   * Asks for a session; `key` names what it was asked for (a machine id, a queue entry).
   * `onAnswer` hears the outcome of this request once it is applied: never when a newer
   * request or grant superseded it, never after the view is gone.
   */
  start: (request: SessionRequest, key: string, onAnswer?: (opened: OpenedSession) => void) => void;
  /** Opens a grant made without asking the server (joining a running session); supersedes a request in flight. */
  show: (grant: SessionGrant) => void;
  close: () => void;
  /** Hands the banner back to the list's load. */
  releaseBanner: () => void;
}

/** The notice a stub session's window shows, from the banner text of its failed request. */
export function stubNotice(error: string): string {
  const why = error.replace(/ — showing stub handle$/, '');
  return `Stub session, nothing is connected: ${why}. What you do here is only logged.`;
}

/**
 * Opens sessions: asks the server for each request and opens its grant; when no server
 * answers, a stub grant whose window says so; when the server refuses, no window. The
 * failure goes to the banner. Only the newest request counts: starting one clears the
 * banner and takes the pending mark, and the answers to the requests it superseded change
 * nothing. Answers that arrive after the view is gone change nothing either.
 */
export function useSessionOpener(client?: SessionClient): SessionOpener {
  const [open, setOpen] = useState<OpenGrant | null>(null);
  const [pendingKey, setPendingKey] = useState('');
  const [banner, setBanner] = useState<string | null>(null);
  const alive = useRef(true);
  // The number of the newest request; an answer to any other is stale.
  const newest = useRef(0);
  useEffect(() => {
    alive.current = true;
    return () => {
      alive.current = false;
    };
  }, []);

  // A stub grant comes with the banner text of its failed request, which its notice tells.
  const openGrant = useCallback((grant: SessionGrant, stubError?: string) => {
    const stub = stubError !== undefined;
    setOpen((prev) => ({ grant, seq: (prev?.seq ?? 0) + 1, notice: stub ? stubNotice(stubError) : '', stub }));
  }, []);
  const show = useCallback(
    (grant: SessionGrant) => {
      newest.current += 1;
      setPendingKey('');
      openGrant(grant);
    },
    [openGrant],
  );
  const start = useCallback(
    (request: SessionRequest, key: string, onAnswer?: (opened: OpenedSession) => void): void => {
      const mine = ++newest.current;
      setPendingKey(key);
      setBanner('');
      void openSession(request, client).then((opened) => {
        if (!alive.current || mine !== newest.current) return;
        setPendingKey('');
        if (opened.outcome === 'granted') openGrant(opened.grant);
        else {
          if (opened.outcome === 'stub') openGrant(opened.grant, opened.error);
          setBanner(opened.error);
        }
        onAnswer?.(opened);
      });
    },
    [client, openGrant],
  );
  const close = useCallback(() => setOpen(null), []);
  const releaseBanner = useCallback(() => setBanner(null), []);
  return { open, pendingKey, banner, start, show, close, releaseBanner };
}
