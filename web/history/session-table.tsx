import type { SessionRecord } from '../demo';
import { DataTable, formatLocalDateTime, type TableColumn } from '../ui';
import { formatDuration } from './session-format';
import { recordingOf } from './session-list';

const columns: readonly TableColumn<SessionRecord>[] = [
  {
    key: 'started',
    header: 'Started',
    cell: (s) => (
      <span className="mono" style={{ fontSize: '0.78rem' }}>
        {formatLocalDateTime(s.started_at)}
      </span>
    ),
  },
  { key: 'type', header: 'Type', cell: (s) => <span className="badge role">{s.kind}</span> },
  { key: 'machine', header: 'Machine', cell: (s) => s.hostname },
  { key: 'duration', header: 'Duration', cell: (s) => formatDuration(s.duration_s) },
  {
    key: 'rec',
    header: 'Rec',
    cell: (s) =>
      recordingOf(s.session_id).recorded ? (
        <span className="rec-dot" title="Recorded" role="img" aria-label="Recorded" />
      ) : (
        <span className="muted">—</span>
      ),
  },
];

export interface SessionTableProps {
  sessions: readonly SessionRecord[];
  selectedId: string;
  onSelect: (sessionId: string) => void;
}

/** The listed sessions; a click on a row selects its session. */
export function SessionTable({ sessions, selectedId, onSelect }: SessionTableProps): JSX.Element {
  return (
    <div className="list-scroll">
      <DataTable
        label="Sessions"
        columns={columns}
        rows={sessions}
        rowKey={(s) => s.session_id}
        selectedKey={selectedId}
        onRowClick={(s) => onSelect(s.session_id)}
        empty="No sessions match the current filters."
      />
    </div>
  );
}
