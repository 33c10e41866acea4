import { demoMachineNotes, demoSessions, type SessionRecord } from '../demo';
import { Icon } from '../icons';
import { DataTable, formatLocalDateTime, roundedMinutes, unavailable, type TableColumn } from '../ui';

const historyColumns: readonly TableColumn<SessionRecord>[] = [
  { key: 'started', header: 'Started', cell: (s) => formatLocalDateTime(s.started_at), className: 'mono nowrap' },
  { key: 'kind', header: 'Type', cell: (s) => <span className="badge role">{s.kind}</span> },
  { key: 'technician', header: 'Technician', cell: (s) => s.technician },
  { key: 'duration', header: 'Duration', cell: (s) => `${roundedMinutes(s.duration_s)}m` },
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
      <div className="toolbar">
        <button type="button" className="btn secondary" onClick={onOpenInSession}>
          Open in session
        </button>
      </div>
      <table className="grid">
        <thead>
          <tr>
            <th>Path</th>
            <th>Size</th>
            <th>Modified</th>
          </tr>
        </thead>
        <tbody>
          <tr>
            <td className="mono">/ (root)</td>
            <td className="muted">—</td>
            <td className="muted">—</td>
          </tr>
          <tr>
            <td className="mono">/logs/app.log</td>
            <td>2.1 MB</td>
            <td className="muted">today</td>
          </tr>
        </tbody>
      </table>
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
  const history = demoSessions.filter((s) => s.machine_id === machineId);
  return (
    <DataTable
      columns={historyColumns}
      rows={history}
      rowKey={(s) => s.session_id}
      empty="No prior sessions on this machine."
    />
  );
}

function storedNote(machineId: string): string {
  return Object.hasOwn(demoMachineNotes, machineId) ? demoMachineNotes[machineId] : '';
}

/**
 * Notes: starts from the machine's stored note each time it is shown (the host gives it
 * a key per machine); edits are not kept.
 */
export function NotesTab({ machineId }: { machineId: string }): JSX.Element {
  return (
    <>
      <textarea
        rows={5}
        className="full-width"
        aria-label="Technician notes"
        placeholder="Free-form technician notes for this machine…"
        defaultValue={storedNote(machineId)}
      />
      <div className="toolbar mt-s">
        <button type="button" className="btn">
          Save notes
        </button>
      </div>
    </>
  );
}
