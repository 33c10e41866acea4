import { Fragment } from 'react';
import type { SessionRecord } from '../demo';
import { formatLocalDateTime } from '../ui';
import { formatDuration, toolStatusClass } from './session-format';
import { recordingOf, transcriptOf } from './session-list';
import { RecordingPanel } from './recording-panel';

/** The detail column: the shown session's facts, transcript, tools and recording, or a prompt. */
export function SessionDetail({ session }: { session: SessionRecord | undefined }): JSX.Element {
  if (session === undefined) {
    return (
      <div className="panel">
        <p className="muted">Select a session.</p>
      </div>
    );
  }
  const facts: [string, string][] = [
    ['started', formatLocalDateTime(session.started_at)],
    ['duration', formatDuration(session.duration_s)],
    ['machine', session.machine_id],
    ['technician', session.technician],
    ['outcome', session.outcome],
  ];
  const lines = transcriptOf(session.session_id);
  return (
    <>
      <div className="panel">
        <h3>
          {session.hostname} — {session.kind}
        </h3>
        <dl className="kv">
          {facts.map(([name, value]) => (
            <Fragment key={name}>
              <dt>{name}</dt>
              <dd>{value}</dd>
            </Fragment>
          ))}
        </dl>
      </div>
      <div className="panel">
        <h3>Chat transcript</h3>
        <div className="transcript">
          {lines.length === 0 ? (
            <p className="muted">No chat transcript for this session.</p>
          ) : (
            lines.map((line, i) => (
              // Lines have no id; the transcript is fixed, so its order is a stable key.
              <div key={i} className={line.from === 'tech' ? 'tr-msg tech' : 'tr-msg'}>
                <div className="tr-meta">
                  {line.from} · {line.t}
                </div>
                {line.text}
              </div>
            ))
          )}
        </div>
      </div>
      <div className="panel">
        <h3>Tools</h3>
        {session.tools.length === 0 ? (
          <p className="muted">— no tools run —</p>
        ) : (
          session.tools.map((run) => (
            <div key={run.tool_name}>
              <span className="mono">{run.tool_name}</span>{' '}
              <span className={toolStatusClass(run.return_status)}>[{run.return_status}]</span>{' '}
              <span className="muted">{run.summary}</span>
            </div>
          ))
        )}
      </div>
      <RecordingPanel recording={recordingOf(session.session_id)} />
    </>
  );
}
