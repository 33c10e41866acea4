import { useState } from 'react';
import { ProvenanceMark, useConsoleData, sampleInvitations } from '../api';
import type { Invitation } from '../demo';
import { Icon } from '../icons';
import { DataTable, copyText, formatLocalDate, useKept, useNow, useUndoableRemove, type TableColumn } from '../ui';
import { InvitationEditor } from './invitation-editor';
import { expiredNote, isExpired, newInvitation, saveInvitation, type PendingInvitation } from './invitations';
import { invitationJoinLink } from './join-links';

const invitationKey = (inv: Invitation): string => inv.id;

/** An invitation the technician made or changed, as opposed to one of the sample set. */
function isKept(inv: Invitation): boolean {
  return !sampleInvitations.some((s) => s.id === inv.id && s.name === inv.name && s.expires === inv.expires);
}

/**
 * Panel "Invitations": the stored invitations, kept on this device, with Create, Send, Edit
 * and delete (at once, with Undo in the notice). An expired invitation is marked and cannot be sent.
 */
export function InvitationsPanel(): JSX.Element {
  const [invitations, setInvitations] = useKept(useConsoleData().invitations);
  const [pending, setPending] = useState<PendingInvitation | null>(null);
  const remove = useUndoableRemove(setInvitations, invitationKey);
  const now = useNow();

  const columns: TableColumn<Invitation>[] = [
    {
      key: 'name',
      header: 'Name',
      cell: (inv) => (
        <>
          {inv.name}
          {isKept(inv) && <ProvenanceMark source="kept" />}
        </>
      ),
    },
    { key: 'code', header: 'Code', cell: (inv) => inv.code, className: 'mono' },
    { key: 'created', header: 'Created', cell: (inv) => formatLocalDate(inv.created_at), className: 'mono' },
    { key: 'creator', header: 'Creator', cell: (inv) => inv.creator },
    {
      key: 'expires',
      header: 'Expires',
      cell: (inv) => (
        <>
          {inv.expires}
          {isExpired(inv.expires, now) && <span className="badge offline"> expired</span>}
        </>
      ),
    },
    {
      key: 'actions',
      header: 'Actions',
      cell: (inv) => (
        <>
          <button
            type="button"
            className="btn secondary"
            onClick={() => copyText(invitationJoinLink(inv.code))}
            {...(isExpired(inv.expires, now)
              ? { disabled: true, title: expiredNote }
              : { title: 'Copy link + code (send)' })}
          >
            <Icon name="send" size={14} aria-hidden /> Send
          </button>
          <button type="button" className="btn secondary ml-xs" onClick={() => setPending(inv)}>
            Edit
          </button>
          <button
            type="button"
            className="btn danger ml-xs"
            aria-label={`Delete ${inv.name}`}
            title="Delete"
            onClick={(e) => remove(inv, invitations.indexOf(inv), `Invitation "${inv.name}"`, e.currentTarget)}
          >
            <Icon name="trash" size={14} aria-hidden />
          </button>
        </>
      ),
    },
  ];

  return (
    <section className="panel">
      <h3>Invitations</h3>
      <ProvenanceMark source="sample" />
      <div className="toolbar">
        <button
          type="button"
          className="btn"
          data-main-action=""
          onClick={() => setPending(newInvitation(invitations, new Date()))}
        >
          <Icon name="plus" size={15} aria-hidden /> Create
        </button>
      </div>
      <DataTable
        label="Invitations"
        columns={columns}
        rows={invitations}
        rowKey={(inv) => inv.id}
        empty="No stored invitations."
      />
      {pending && (
        <InvitationEditor
          key={pending.id}
          invitation={pending}
          onSave={(edits) => {
            setInvitations((list) => saveInvitation(list, pending, edits));
            setPending(null);
          }}
          onCancel={() => setPending(null)}
        />
      )}
    </section>
  );
}
