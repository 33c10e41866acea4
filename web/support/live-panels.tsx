import { MaskedToken, type SessionGrant } from '../sessions';
import { DataTable, TextSubmitForm, copyText, type TableColumn } from '../ui';
import { presentationJoinCode, presentationJoinLink } from './join-links';
import { addAttendee, removeParticipant, toggleMuted, type Participant } from './participants';

export interface LivePresentationProps {
  title: string;
  grant: SessionGrant;
  stub: boolean;
  shareAudio: boolean;
  allowControl: boolean;
  participantCount: number;
  onEnd: () => void;
}

/** Panel "<title> — live": the join invitation of the grant and the presenter controls. */
export function LivePresentation(props: LivePresentationProps): JSX.Element {
  const { title, grant, stub, shareAudio, allowControl, participantCount, onEnd } = props;
  const link = presentationJoinLink(grant);
  return (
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
            <dd>{link}</dd>
            <dt>session_id</dt>
            <dd>{grant.session_id ?? '—'}</dd>
            <dt>rendezvous_url</dt>
            <dd>{grant.rendezvous_url ?? '—'}</dd>
            <dt>session_token</dt>
            <dd>
              <MaskedToken grant={grant} />
            </dd>
          </dl>
          <div className="toolbar" style={{ marginTop: '0.75rem' }}>
            <button type="button" className="btn secondary" onClick={() => copyText(link)}>
              Copy link
            </button>
            <button type="button" className="btn secondary" onClick={onEnd}>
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
            <dd>{participantCount}</dd>
          </dl>
        </div>
      </div>
    </section>
  );
}

export interface ParticipantsPanelProps {
  participants: readonly Participant[];
  /** Receives the change as a function of the current list. */
  onUpdate: (change: (list: readonly Participant[]) => Participant[]) => void;
}

/** Panel "Participants": attendees joined by code, muted and removed locally. */
export function ParticipantsPanel({ participants, onUpdate }: ParticipantsPanelProps): JSX.Element {
  const columns: TableColumn<Participant>[] = [
    { key: 'name', header: 'Participant', cell: (p) => p.name },
    { key: 'role', header: 'Role', cell: (p) => <span className="badge role">{p.role}</span> },
    {
      key: 'audio',
      header: 'Audio',
      cell: (p) => (p.muted ? <span className="badge offline">muted</span> : <span className="badge online">live</span>),
    },
    {
      key: 'actions',
      header: 'Actions',
      cell: (p) => (
        <>
          <button type="button" className="btn secondary" onClick={() => onUpdate((list) => toggleMuted(list, p.id))}>
            {p.muted ? 'Unmute' : 'Mute'}
          </button>
          {p.role !== 'presenter' && (
            <button
              type="button"
              className="btn secondary"
              style={{ marginLeft: '0.4rem' }}
              onClick={() => onUpdate((list) => removeParticipant(list, p.id))}
            >
              Remove
            </button>
          )}
        </>
      ),
    },
  ];
  return (
    <section className="panel">
      <h3>Participants</h3>
      <TextSubmitForm
        label="Attendee join code"
        placeholder="Join another attendee by code…"
        submitLabel="Join"
        submitClassName="btn secondary"
        onSubmit={() => onUpdate(addAttendee)}
      />
      <DataTable label="Participants" columns={columns} rows={participants} rowKey={(p) => p.id} empty="No participants yet." />
    </section>
  );
}
