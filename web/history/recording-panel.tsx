import type { RecordingInfo } from '../demo';
import { Icon, type IconKey } from '../icons';
import { unavailable } from '../ui';

// Label and icon: none of these can act on a recording from this console yet.
const actions: readonly [string, IconKey][] = [
  ['View', 'play'],
  ['Send to Server', 'send'],
  ['Queue for Encoding', 'update'],
  ['Copy Link', 'clipboard'],
  ['Password', 'admin'],
  ['Delete', 'trash'],
];

const offServer = unavailable('recordings stay on the server');

function recordingLine(r: RecordingInfo): string {
  const format = r.encoded ? 'encoded (WebM)' : 'internal format';
  const password = r.password ? 'password-protected' : 'no password';
  return `${r.size_mb ?? '—'} MB · ${format} · ${password}`;
}

/** The recording's facts and its actions, or a note that the session was not recorded. */
export function RecordingPanel({ recording }: { recording: RecordingInfo }): JSX.Element {
  return (
    <div className="panel">
      <h3>
        Recording{' '}
        {recording.recorded && <span className="rec-dot ml-s" role="img" aria-label="Recorded" title="Recorded" />}
      </h3>
      {recording.recorded ? (
        <>
          <p className="muted">{recordingLine(recording)}</p>
          <div className="toolbar">
            {actions.map(([label, icon]) => (
              <button
                key={label}
                type="button"
                className={label === 'Delete' ? 'btn danger' : 'btn secondary'}
                {...offServer}
              >
                <Icon name={icon} size={15} aria-hidden="true" /> {label}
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
