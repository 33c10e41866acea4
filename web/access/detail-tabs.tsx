import { ProvenanceMark, useConsoleData, sampleMachineNotes, sampleSessions } from '../api';
import type { SessionRecord } from '../demo';
import { Icon } from '../icons';
import {
  DataTable,
  formatLocalDateTime,
  roundedMinutes,
  showNotice,
  unavailable,
  useKept,
  type TableColumn,
} from '../ui';

const historyColumns: readonly TableColumn<SessionRecord>[] = [
  { key: 'started', header: 'Started', cell: (s) => formatLocalDateTime(s.started_at), className: 'mono nowrap' },
  { key: 'kind', header: 'Type', cell: (s) => <span className="badge role">{s.kind}</span> },
  { key: 'technician', header: 'Technician', cell: (s) => s.technician },
  { key: 'duration', header: 'Duration', cell: (s) => `${roundedMinutes(s.duration_s)}m` },
];

interface SampleFile {
  path: string;
  size: string;
  modified: string;
}

const sampleFiles: readonly SampleFile[] = [
  { path: '/ (root)', size: '—', modified: '—' },
  { path: '/logs/app.log', size: '2.1 MB', modified: 'today' },
];

const fileColumns: readonly TableColumn<SampleFile>[] = [
  { key: 'path', header: 'Path', cell: (f) => f.path, className: 'mono' },
  { key: 'size', header: 'Size', cell: (f) => (f.size === '—' ? <span className="muted">—</span> : f.size) },
  { key: 'modified', header: 'Modified', cell: (f) => f.modified, className: 'muted' },
];

export type DetailTab = 'overview' | 'files' | 'tunnel' | 'history' | 'notes';

export const detailTabs: readonly { key: DetailTab; label: string }[] = [
  { key: 'overview', label: 'Overview' },
  { key: 'files', label: 'File Transfer' },
  { key: 'tunnel', label: 'App Tunnel' },
  { key: 'history', label: 'History' },
  { key: 'notes', label: 'Notes' },
];

/** File Transfer: fixed content; "Open in session" connects. */
export function FilesTab({ onOpenInSession }: { onOpenInSession: () => void }): JSX.Element {
  return (
    <>
      <p className="muted">Bi-directional file browser over §3 channel 4. Paths canonicalized + allowlisted (§7).</p>
      <ProvenanceMark source="sample" />
      <div className="toolbar">
        <button type="button" className="btn secondary" onClick={onOpenInSession}>
          Open in session
        </button>
      </div>
      <DataTable label="Files" columns={fileColumns} rows={sampleFiles} rowKey={(f) => f.path} />
    </>
  );
}

/** App Tunnel: fixed content; its buttons are unavailable. */
export function TunnelTab(): JSX.Element {
  return (
    <>
      <p className="muted">
        Create a tunnel to a preconfigured service (RDP→3389, SSH→22); console auto-picks a local port. Launches with{' '}
        <code>$</code>
        {'{PORT}'}/<code>$</code>
        {'{HOSTNAME}'} (§3 channel 5).
      </p>
      <div className="toolbar">
        {['RDP', 'SSH'].map((service) => (
          <button
            key={service}
            type="button"
            className="btn secondary"
            {...unavailable('open tunnels in a remote session')}
          >
            <Icon name="tunnel" size={15} /> Create {service} tunnel
          </button>
        ))}
      </div>
    </>
  );
}

/** Past sessions on this machine, in the table's order. */
export function HistoryTab({ machineId }: { machineId: string }): JSX.Element {
  const history = sampleSessions.filter((s) => s.machine_id === machineId);
  return (
    <>
      <ProvenanceMark source="sample" />
      <DataTable
        columns={historyColumns}
        rows={history}
        rowKey={(s) => s.session_id}
        empty="No prior sessions on this machine."
      />
    </>
  );
}

function noteOf(notes: Readonly<Record<string, string>>, machineId: string): string {
  if (Object.hasOwn(notes, machineId)) return notes[machineId];
  return Object.hasOwn(sampleMachineNotes, machineId) ? sampleMachineNotes[machineId] : '';
}

/**
 * Notes: the technician's note of the machine (at first its sample note); what is typed is
 * kept on this device as it is typed, so no switch or restart loses it.
 */
export function NotesTab({ machineId }: { machineId: string }): JSX.Element {
  const [notes, setNotes] = useKept(useConsoleData().endpointNotes);
  const kept = Object.hasOwn(notes, machineId);
  return (
    <>
      <textarea
        rows={5}
        className="full-width"
        aria-label="Technician notes"
        placeholder="Free-form technician notes for this machine…"
        value={noteOf(notes, machineId)}
        onChange={(e) => setNotes((all) => ({ ...all, [machineId]: e.target.value }))}
      />
      <div className="toolbar mt-s">
        <button
          type="button"
          className="btn"
          onClick={() => {
            setNotes((all) => ({ ...all, [machineId]: noteOf(all, machineId) }));
            showNotice('Notes kept on this device');
          }}
        >
          Save notes
        </button>
        <ProvenanceMark source={kept ? 'kept' : null} />
      </div>
    </>
  );
}
