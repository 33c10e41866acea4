import type { Ref } from 'react';
import { GrantAddress, type SessionGrant } from '../sessions';
import {
  DataTable,
  StatusBadge,
  TextSubmitForm,
  copyText,
  focusSpot,
  spotOf,
  useAfterRender,
  type TableColumn,
} from '../ui';
import { presentationJoinCode, presentationJoinLink } from './join-links';
import { addAttendee, removeParticipant, toggleMuted, type Participant } from './participants';

export interface LivePresentationProps {
  title: string;
  grant: SessionGrant;
  stub: boolean;
  shareAudio: boolean;
  allowControl: boolean;
  participants: readonly Participant[];
  /** Receives a participant change as a function of the current list. */
  onParticipants: (change: (list: readonly Participant[]) => Participant[]) => void;
  onEnd: () => void;
  /** Receives the End presentation button, which takes the focus once the presentation starts. */
  endRef?: Ref<HTMLButtonElement>;
}

/**
 * The panels of a live presentation: "<title> — live" with the join invitation of the grant
 * and the presenter controls, and "Participants": attendees joined by code, muted and
 * removed locally.
 */
export function LivePresentation(props: LivePresentationProps): JSX.Element {
  const { title, grant, stub, shareAudio, allowControl, participants, onParticipants, onEnd, endRef } = props;
  const link = presentationJoinLink(grant);
  const afterRender = useAfterRender();
  const columns: TableColumn<Participant>[] = [
    { key: 'name', header: 'Participant', cell: (p) => p.name },
    // A role is no known status, so its badge takes the neutral "role" class.
    { key: 'role', header: 'Role', cell: (p) => <StatusBadge status={p.role} /> },
    {
      key: 'audio',
      header: 'Audio',
      cell: (p) => <span className={`badge ${p.muted ? 'offline' : 'online'}`}>{p.muted ? 'muted' : 'live'}</span>,
    },
    {
      key: 'actions',
      header: 'Actions',
      cell: (p) => (
        <>
          <button
            type="button"
            className="btn secondary"
            onClick={() => onParticipants((list) => toggleMuted(list, p.id))}
          >
            {p.muted ? 'Unmute' : 'Mute'}
          </button>
          {p.role !== 'presenter' && (
            <button
              type="button"
              className="btn secondary ml-s"
              onClick={(event) => {
                // The row goes: the focus moves to the same control in the row taking its place.
                const spot = spotOf(event.currentTarget);
                onParticipants((list) => removeParticipant(list, p.id));
                if (spot) afterRender(() => focusSpot(spot));
              }}
            >
              Remove
            </button>
          )}
        </>
      ),
    },
  ];
  return (
    <>
      <section className="panel">
        <h3>
          {title} — live {stub && <span className="muted">(stub handle — server unreachable)</span>}
        </h3>
        <div className="present-grid">
          <div>
            <h4 className="muted">Join invitation</h4>
            <dl className="kv">
              <dt>join code</dt>
              <dd>{presentationJoinCode(grant.session_id)}</dd>
              <dt>join link</dt>
              <dd>{link ?? <span className="muted">— (this session id cannot form a link)</span>}</dd>
              <dt>session_id</dt>
              <dd>{grant.session_id ?? '—'}</dd>
              <GrantAddress grant={grant} />
            </dl>
            <div className="toolbar mt-m">
              <button
                type="button"
                className="btn secondary"
                disabled={link === null}
                onClick={() => link !== null && copyText(link)}
              >
                Copy link
              </button>
              <button type="button" className="btn secondary" ref={endRef} onClick={onEnd}>
                End presentation
              </button>
            </div>
          </div>
          <div>
            <h4 className="muted">Presenter controls</h4>
            <dl className="kv">
              <dt>audio</dt>
              <dd>{shareAudio ? 'shared' : 'muted'}</dd>
              <dt>attendee control</dt>
              <dd>{allowControl ? 'requests allowed' : 'view-only'}</dd>
              <dt>participants</dt>
              <dd>{participants.length}</dd>
            </dl>
          </div>
        </div>
      </section>
      <section className="panel">
        <h3>Participants</h3>
        <TextSubmitForm
          label="Attendee join code"
          placeholder="Join another attendee by code…"
          submitLabel="Join"
          submitClassName="btn secondary"
          onSubmit={() => onParticipants(addAttendee)}
        />
        <DataTable
          label="Participants"
          columns={columns}
          rows={participants}
          rowKey={(p) => p.id}
          empty="No participants yet."
        />
      </section>
    </>
  );
}
