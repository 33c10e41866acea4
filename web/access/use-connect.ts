import { useCallback, useEffect, useRef, useState } from 'react';
import type { Agent } from '../demo';
import { openSession, type SessionClient } from '../sessions/grants';
import type { SessionGrant } from '../sessions/types';

export interface OpenGrant {
  grant: SessionGrant;
  /** Counts the grants opened, so each opens a fresh window. */
  seq: number;
}

export interface ConnectState {
  open: OpenGrant | null;
  connectingId: string;
  /** Banner text set by Connect; null while the banner belongs to the load. */
  banner: string | null;
  connect: (agent: Agent) => void;
  close: () => void;
  /** Hands the banner back to the load. */
  releaseBanner: () => void;
}

/**
 * Connect on an endpoint: asks the server for an access session and opens its grant, or a
 * stub grant with the failure in the banner. Starting a Connect clears the banner; there is
 * one connecting mark, which the latest Connect takes and the first answer clears.
 */
export function useConnect(client?: SessionClient): ConnectState {
  const [open, setOpen] = useState<OpenGrant | null>(null);
  const [connectingId, setConnectingId] = useState('');
  const [banner, setBanner] = useState<string | null>(null);
  const alive = useRef(true);
  useEffect(() => {
    alive.current = true;
    return () => {
      alive.current = false;
    };
  }, []);

  const connect = useCallback(
    (agent: Agent): void => {
      setConnectingId(agent.machine_id);
      setBanner('');
      void openSession({ flow: 'access', machineId: agent.machine_id }, client).then(({ grant, error }) => {
        if (!alive.current) return;
        setConnectingId('');
        setOpen((prev) => ({ grant, seq: (prev?.seq ?? 0) + 1 }));
        if (error !== '') setBanner(error);
      });
    },
    [client],
  );
  const close = useCallback(() => setOpen(null), []);
  const releaseBanner = useCallback(() => setBanner(null), []);

  return { open, connectingId, banner, connect, close, releaseBanner };
}
