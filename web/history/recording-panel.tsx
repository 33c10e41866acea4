import type { RecordingInfo } from '../demo';
import { Icon, type IconKey } from '../icons';

interface RecordingAction {
  label: string;
  icon: IconKey;
  danger?: boolean;
}

// Placeholders: none of these does anything yet.
const actions: readonly RecordingAction[] = [
  { label: 'View', icon: 'play' },
  { label: 'Send to Server', icon: 'send' },
  { label: 'Queue for Encoding', icon: 'update' },
  { label: 'Copy Link', icon: 'clipboard' },
  { label: 'Password', icon: 'admin' },
  { label: 'Delete', icon: 'trash', danger: true },
];

function recordingLine(r: RecordingInfo): string {
  const format = r.encoded ? 'encoded (WebM)' : 'internal format';
  const password = r.password === true ? 'password-protected' : 'no password';
  return `${r.size_mb ?? '—'} MB · ${format} · ${password}`;
}

/** The recording's facts and its actions, or a note that the session was not recorded. */
export function RecordingPanel({ recording }: { recording: RecordingInfo }): JSX.Element {
  return (
    <div className="panel">
      <h3>
        Recording{' '}
        {recording.recorded && (
          <span className="rec-dot" style={{ marginLeft: '0.4rem' }} role="img" aria-label="Recorded" title="Recorded" />
        )}
      </h3>
      {recording.recorded ? (
        <>
          <p className="muted">{recordingLine(recording)}</p>
          <div className="toolbar">
            {actions.map((a) => (
              <button
                key={a.label}
                type="button"
                className={a.danger ? 'btn danger' : 'btn secondary'}
                disabled={a.label === 'Queue for Encoding' && recording.encoded === true}
              >
                <Icon name={a.icon} size={15} aria-hidden="true" /> {a.label}
              </button>
            ))}
          </div>
        </>
      ) : (
        <p className="muted">This session was not recorded.</p>
      )}
    </div>
  );
}
