import { Modal } from '../theme';
import { GrantAddress, type SessionGrant } from '../sessions';
import { useHeldWork } from '../ui';
import { SessionSide } from './session-side';
import { SessionStage } from './session-stage';
import { SessionToolbar } from './session-toolbar';

import { sessionIdText, useRemoteSession } from './use-remote-session';

export interface RemoteSessionWindowProps {
  session: SessionGrant;
  /** Called when the session ends; the host then removes the window. */
  onClose: () => void;
  /** For a stub grant: what the window says about it (that it is a stub, and why). */
  notice?: string;
}

/** The modal window in which a technician works on one remote session. */
export function RemoteSessionWindow({ session, onClose, notice = '' }: RemoteSessionWindowProps): JSX.Element {
  const s = useRemoteSession(session, notice !== '');
  useHeldWork('remote session');
  const { actions } = s;
  // A grant always carries its kind, but a caller outside the type system may omit it.
  const kind: string = session.kind || 'access';
  const endSession = (): void => actions.endSession(onClose);

  return (
    <Modal
      onClose={endSession}
      wide
      className={s.full ? 'full' : undefined}
      label="Remote session"
      escapeCloses={false}
    >
      <header className="modal-head">
        <h3>
          Remote session — {kind} · <span className="mono">{sessionIdText(session)}</span>
        </h3>
        <span className="spacer" />
        {s.recording && <span className="rec-dot" role="img" title="Recording" />}
        <button type="button" className="btn danger ml-l" onClick={endSession}>
          End session
        </button>
      </header>
      {notice !== '' && (
        <div className="error-banner stub-notice" role="status">
          {notice}
        </div>
      )}
      <div className="session-window">
        <SessionToolbar remote={s} />
        <SessionStage remote={s} grant={session} />
        <SessionSide remote={s} />
      </div>
      <dl className="kv">
        <GrantAddress grant={session} />
      </dl>
      <p className="muted mt-s">
        The desktop app dials <code>rendezvous_url</code> over §3 (UDP→TCP→WSS), completes the X25519 handshake, then
        exchanges AEAD-sealed frames. This shell emits real intents on the numbered channels; media decode + transport
        are the §3 data-path lane.
      </p>
    </Modal>
  );
}
