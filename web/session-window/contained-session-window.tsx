import type { OpenGrant } from '../sessions';
import { Modal } from '../theme';
import { ViewBoundary } from '../ui';
import { RemoteSessionWindow, type RemoteSessionWindowProps } from './remote-session-window';

/**
 * The remote session window inside its own error boundary: if it fails, the failure stays in
 * the window, with "Reload section" to open it afresh and Close to leave it; the view behind
 * keeps working.
 */
export function ContainedSessionWindow(props: RemoteSessionWindowProps): JSX.Element {
  const { onClose } = props;
  return (
    <ViewBoundary
      name="Remote session"
      around={(notice) => (
        <Modal onClose={onClose} label="Remote session">
          {notice}
          <button type="button" className="btn secondary" onClick={onClose}>
            Close
          </button>
        </Modal>
      )}
    >
      <RemoteSessionWindow {...props} />
    </ViewBoundary>
  );
}

/** The window of the grant a session opener has open, if any: a fresh window for each grant. */
export function OpenedSessionWindow({
  open,
  onClose,
}: {
  open: OpenGrant | null;
  onClose: () => void;
}): JSX.Element | null {
  if (!open) return null;
  return <ContainedSessionWindow key={open.seq} session={open.grant} notice={open.notice} onClose={onClose} />;
}
