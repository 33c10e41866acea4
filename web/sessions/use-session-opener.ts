import { useCallback, useEffect, useRef, useState } from 'react';
import { openSession, type OpenedSession, type SessionClient, type SessionRequest } from './grants';
import type { SessionGrant } from './types';

export interface OpenGrant {
  grant: SessionGrant;
  /** Counts the grants opened, so each opens a fresh window (use it as the window's key). */
  seq: number;
}

export interface SessionOpener {
  open: OpenGrant | null;
  /** The key of the request in flight (the latest one started); empty when none is. */
  pendingKey: string;
  /** Banner text of the last request: empty after a success, null while the banner belongs to the list's load. */
  banner: string | null;
  /**
   * Asks for a session; `key` names what it was asked for (a machine id, a queue entry).
   * `onOpened` hears the outcome once its grant is open (never after the view is gone).
   */
  start: (request: SessionRequest, key: string, onOpened?: (opened: OpenedSession) => void) => void;
  /** Opens a grant made without asking the server (joining a running session). */
  show: (grant: SessionGrant) => void;
  close: () => void;
  /** Hands the banner back to the list's load. */
  releaseBanner: () => void;
}

/**
 * Opens sessions: asks the server for each request and opens its grant, or a stub grant
 * with the failure in the banner. Starting a request clears the banner; there is one
 * pending mark, which the latest request takes and the first answer clears. Answers that
 * arrive after the view is gone change nothing.
 */
export function useSessionOpener(client?: SessionClient): SessionOpener {
  const [open, setOpen] = useState<OpenGrant | null>(null);
  const [pendingKey, setPendingKey] = useState('');
  const [banner, setBanner] = useState<string | null>(null);
  const alive = useRef(true);
  useEffect(() => {
    alive.current = true;
    return () => {
      alive.current = false;
    };
  }, []);

  const show = useCallback((grant: SessionGrant) => setOpen((prev) => ({ grant, seq: (prev?.seq ?? 0) + 1 })), []);
  const start = useCallback(
    (request: SessionRequest, key: string, onOpened?: (opened: OpenedSession) => void): void => {
      setPendingKey(key);
      setBanner('');
      void openSession(request, client).then((opened) => {
        if (!alive.current) return;
        setPendingKey('');
        show(opened.grant);
        if (opened.error !== '') setBanner(opened.error);
        onOpened?.(opened);
      });
    },
    [client, show],
  );
  const close = useCallback(() => setOpen(null), []);
  const releaseBanner = useCallback(() => setBanner(null), []);

  return { open, pendingKey, banner, start, show, close, releaseBanner };
}

export interface BannerHandOff {
  /** The banner to show: the session flow's while it holds it, the load's otherwise. */
  banner: string;
  /** Loads the list again and hands the banner back to the load. */
  refresh: () => void;
}

/**
 * One banner for a list view with a session flow. A request takes the banner; the load
 * takes it back when the technician refreshes, or when a load fails after the request began.
 */
export function useBannerHandOff(
  seed: { error: string; refresh: () => void },
  opener: Pick<SessionOpener, 'banner' | 'releaseBanner'>,
): BannerHandOff {
  const [seenLoadError, setSeenLoadError] = useState(seed.error);
  if (seed.error !== seenLoadError) {
    setSeenLoadError(seed.error);
    if (seed.error !== '') opener.releaseBanner();
  }
  const { refresh: reload } = seed;
  const { releaseBanner } = opener;
  const refresh = useCallback((): void => {
    releaseBanner();
    reload();
  }, [reload, releaseBanner]);
  return { banner: opener.banner ?? seed.error, refresh };
}
