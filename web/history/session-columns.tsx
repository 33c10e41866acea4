import type { SessionRecord } from '../demo';
import { formatLocalDateTime, type TableColumn } from '../ui';
import { formatDuration } from './session-format';
import { recordingOf } from './session-list';

/** The columns of the session list. */
export const sessionColumns: readonly TableColumn<SessionRecord>[] = [
  {
    key: 'started',
    header: 'Started',
    cell: (s) => <span className="mono nowrap text-s">{formatLocalDateTime(s.started_at)}</span>,
    text: (s) => formatLocalDateTime(s.started_at),
  },
  { key: 'type', header: 'Type', cell: (s) => <span className="badge role">{s.kind}</span>, text: (s) => s.kind },
  { key: 'machine', header: 'Machine', cell: (s) => s.hostname, text: (s) => s.hostname },
  {
    key: 'duration',
    header: 'Duration',
    cell: (s) => formatDuration(s.duration_s),
    text: (s) => formatDuration(s.duration_s),
  },
  {
    key: 'rec',
    header: 'Rec',
    cell: (s) =>
      recordingOf(s.session_id).recorded ? (
        <span className="rec-dot" title="Recorded" role="img" aria-label="Recorded" />
      ) : (
        <span className="muted">—</span>
      ),
    text: (s) => (recordingOf(s.session_id).recorded ? 'Recorded' : ''),
  },
];
