import type { ActiveSupportSession, QueueEntry } from '../demo';
import { Icon } from '../icons';
import { DataTable, type TableColumn } from '../ui';
import { durationText, waitingText } from './support-texts';

export interface WaitingCustomersProps {
  queue: readonly QueueEntry[];
  taking: ReadonlySet<string>;
  onTake: (entry: QueueEntry) => void;
}

/** Panel "Waiting customers": the queue, taken by a double-click on a row or its Start. */
export function WaitingCustomers({ queue, taking, onTake }: WaitingCustomersProps): JSX.Element {
  const columns: TableColumn<QueueEntry>[] = [
    { key: 'name', header: 'Customer', cell: (e) => e.name },
    { key: 'issue', header: 'Issue', cell: (e) => e.issue },
    { key: 'machine', header: 'Machine', cell: (e) => e.machine, className: 'mono' },
    { key: 'os', header: 'OS', cell: (e) => e.os },
    { key: 'waiting', header: 'Waiting', cell: (e) => waitingText(e.waiting_s) },
    {
      key: 'action',
      header: 'Action',
      cell: (e) => (
        <button type="button" className="btn" disabled={taking.has(e.id)} onClick={() => onTake(e)}>
          <Icon name="connect" size={15} aria-hidden /> Start
        </button>
      ),
    },
  ];
  return (
    <section className="panel">
      <h3>Waiting customers ({queue.length})</h3>
      <p className="muted">Double-click a customer (or Start) to open a support session. A details bar shows the machine.</p>
      <DataTable
        label="Waiting customers"
        columns={columns}
        rows={queue}
        rowKey={(e) => e.id}
        empty="Queue empty."
        onRowDoubleClick={onTake}
      />
    </section>
  );
}

export interface ActiveSessionsProps {
  running: readonly ActiveSupportSession[];
  onJoin: (session: ActiveSupportSession) => void;
  onTerminate: (sessionId: string) => void;
}

/** Panel "Active support sessions", each with Join and Terminate. */
export function ActiveSessions({ running, onJoin, onTerminate }: ActiveSessionsProps): JSX.Element {
  const columns: TableColumn<ActiveSupportSession>[] = [
    { key: 'customer', header: 'Customer', cell: (s) => s.customer },
    { key: 'machine', header: 'Machine', cell: (s) => s.machine, className: 'mono' },
    { key: 'duration', header: 'Duration', cell: (s) => durationText(s.duration_s) },
    { key: 'technician', header: 'Technician', cell: (s) => s.technician },
    {
      key: 'actions',
      header: 'Actions',
      cell: (s) => (
        <>
          <button type="button" className="btn secondary" onClick={() => onJoin(s)}>
            Join
          </button>
          <button type="button" className="btn danger" style={{ marginLeft: '0.4rem' }} onClick={() => onTerminate(s.id)}>
            Terminate
          </button>
        </>
      ),
    },
  ];
  return (
    <section className="panel">
      <h3>Active support sessions ({running.length})</h3>
      <DataTable label="Active support sessions" columns={columns} rows={running} rowKey={(s) => s.id} empty="No active sessions." />
    </section>
  );
}
