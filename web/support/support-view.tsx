import { useState } from 'react';
import { ProvenanceMark, useConsoleData } from '../api';
import type { ActiveSupportSession, QueueEntry } from '../demo';
import { Icon } from '../icons';
import { OpenedSessionWindow } from '../session-window';
import { supportJoinGrant, useSessionOpener } from '../sessions';
import { DataTable, ErrorBanner, TextSubmitForm, useKept, useUndoableRemove, type TableColumn } from '../ui';
import { InvitationsPanel } from './invitations-panel';
import { runningSessionFor } from './support-queue';
import { durationText, waitingText } from './support-texts';

const sessionKey = (s: ActiveSupportSession): string => s.id;

/** The Support section: the waiting customers, the running sessions, invitations and Connect by code. */
export function SupportView(): JSX.Element {
  const opener = useSessionOpener();
  // Held above the view: a customer taken stays among the running sessions through a section switch.
  const data = useConsoleData();
  const [queue, setQueue] = useKept(data.queue);
  const [running, setRunning] = useKept(data.runningSupport);
  const terminate = useUndoableRemove(setRunning, sessionKey);
  // The running session the open window works on: ending the window ends that session.
  const [windowRow, setWindowRow] = useState('');

  // A taken customer moves to the running sessions once its session opens (the server's grant,
  // or a stub when no server answered); a refused take leaves it waiting. React renders a
  // click's update before the next click, so the second click of a double-click finds its
  // entry pending and is ignored.
  const take = (entry: QueueEntry): void => {
    if (opener.pendingKey === entry.id) return;
    opener.start({ flow: 'support-take', machine: entry.machine, entryId: entry.id }, entry.id, (opened) => {
      if (opened.outcome === 'refused') return;
      const row = runningSessionFor(entry);
      setQueue((q) => q.filter((e) => e.id !== entry.id));
      setRunning((r) => [...r, row]);
      setWindowRow(row.id);
    });
  };

  const waitingColumns: TableColumn<QueueEntry>[] = [
    { key: 'name', header: 'Customer', cell: (e) => e.name },
    { key: 'issue', header: 'Issue', cell: (e) => e.issue },
    { key: 'machine', header: 'Machine', cell: (e) => e.machine, className: 'mono' },
    { key: 'os', header: 'OS', cell: (e) => e.os },
    { key: 'waiting', header: 'Waiting', cell: (e) => waitingText(e.waiting_s) },
    {
      key: 'action',
      header: 'Action',
      cell: (e) => (
        <button type="button" className="btn" disabled={opener.pendingKey === e.id} onClick={() => take(e)}>
          <Icon name="connect" size={15} aria-hidden /> Start
        </button>
      ),
    },
  ];
  const runningColumns: TableColumn<ActiveSupportSession>[] = [
    { key: 'customer', header: 'Customer', cell: (s) => s.customer },
    { key: 'machine', header: 'Machine', cell: (s) => s.machine, className: 'mono' },
    { key: 'duration', header: 'Duration', cell: (s) => durationText(s.duration_s) },
    { key: 'technician', header: 'Technician', cell: (s) => s.technician },
    {
      key: 'actions',
      header: 'Actions',
      cell: (s) => (
        <>
          <button
            type="button"
            className="btn secondary"
            onClick={() => {
              opener.show(supportJoinGrant(s.id));
              setWindowRow(s.id);
            }}
          >
            Join
          </button>
          <button
            type="button"
            className="btn danger ml-s"
            onClick={(e) => terminate(s, running.indexOf(s), `Session with ${s.customer}`, e.currentTarget)}
          >
            Terminate
          </button>
        </>
      ),
    },
  ];

  return (
    <div>
      <ErrorBanner text={opener.banner ?? ''} />
      <section className="panel">
        <h3>Waiting customers ({queue.length})</h3>
        <ProvenanceMark source="sample" />
        <p className="muted">
          Double-click a customer (or Start) to open a support session. A details bar shows the machine.
        </p>
        <DataTable
          label="Waiting customers"
          columns={waitingColumns}
          rows={queue}
          rowKey={(e) => e.id}
          empty="Queue empty."
          onRowDoubleClick={take}
        />
      </section>
      <section className="panel">
        <h3>Active support sessions ({running.length})</h3>
        <ProvenanceMark source="sample" />
        <DataTable
          label="Active support sessions"
          columns={runningColumns}
          rows={running}
          rowKey={(s) => s.id}
          empty="No active sessions."
        />
      </section>
      <InvitationsPanel />
      <section className="panel">
        <h3>Connect by code (attended)</h3>
        <p className="muted">
          The customer applet on the endpoint approves the request (POST /sessions/{'{id}'}/approve) before the session
          opens.
        </p>
        <TextSubmitForm
          label="Machine id or access code"
          placeholder="machine-id or access code"
          submitLabel="Request session"
          onSubmit={(input) => {
            setWindowRow('');
            opener.start({ flow: 'support-request', input }, input);
          }}
        />
      </section>
      <OpenedSessionWindow
        open={opener.open}
        onClose={() => {
          setRunning((r) => r.filter((s) => s.id !== windowRow));
          opener.close();
        }}
      />
    </div>
  );
}
