import { useId, useState } from 'react';
import { Icon } from '../icons';
import { Modal } from '../theme';
import { DialogHeader, copyText, useNow } from '../ui';
import {
  expiredNote,
  invitationMailto,
  isExpired,
  isExpiryDate,
  type InvitationEdits,
  type PendingInvitation,
} from './invitations';
import { invitationJoinLink } from './join-links';

export interface InvitationEditorProps {
  invitation: PendingInvitation;
  onSave: (edits: InvitationEdits) => void;
  onCancel: () => void;
}

const VISIBILITIES = ['all technicians', 'creator only', 'assigned group'] as const;

/**
 * The dialog that creates or edits an invitation. Only the name and the expiry date are
 * saved; visibility (left to the drop-down itself) and the e-mail recipient stay in the dialog.
 * Email invite opens the desktop's mail client on a message to the address typed, holding
 * the join link and the code. It opens on the name field; Enter in a one-line field saves,
 * Escape cancels.
 */
export function InvitationEditor({ invitation, onSave, onCancel }: InvitationEditorProps): JSX.Element {
  const [name, setName] = useState(invitation.name);
  const [expires, setExpires] = useState(invitation.expires);
  const [email, setEmail] = useState('');
  const id = useId();
  const link = invitationJoinLink(invitation.code);
  const now = useNow();
  const dated = isExpiryDate(expires);
  const mailto = invitationMailto(email, invitation.code, link);
  // Why Email invite cannot open the mail client, or '' when it can.
  const noMail = isExpired(expires, now) ? expiredNote : mailto ? '' : 'Enter one e-mail address';
  const title = invitation._new ? 'Create invitation' : 'Edit invitation';

  return (
    <Modal onClose={onCancel} label={title}>
      <DialogHeader title={title} onCancel={onCancel} />
      {/* Enter in a one-line field saves, as Save does. A form still: the engine holds the
          invitation's fields back while the date is missing or the address malformed, and
          this dialog opens only when a technician edits one, not on every visit. */}
      {/* eslint-disable-next-line no-restricted-syntax */}
      <form
        onSubmit={(e) => {
          e.preventDefault();
          onSave({ name, expires });
        }}
      >
        <dl className="kv kv-narrow">
          <dt>
            <label htmlFor={`${id}-name`}>name</label>
          </dt>
          <dd>
            <input id={`${id}-name`} className="full-width" value={name} onChange={(e) => setName(e.target.value)} />
          </dd>
          <dt>code</dt>
          <dd>{invitation.code}</dd>
          <dt>connection link</dt>
          <dd>{link}</dd>
          <dt>
            <label htmlFor={`${id}-expires`}>expires</label>
          </dt>
          <dd>
            <input
              id={`${id}-expires`}
              type="date"
              required
              value={dated ? expires : ''}
              onChange={(e) => setExpires(e.target.value)}
            />
          </dd>
          <dt>
            <label htmlFor={`${id}-visibility`}>visibility</label>
          </dt>
          <dd>
            <select id={`${id}-visibility`} className="select">
              {VISIBILITIES.map((v) => (
                <option key={v}>{v}</option>
              ))}
            </select>
          </dd>
          <dt>
            <label htmlFor={`${id}-email`}>email to</label>
          </dt>
          <dd>
            <input
              id={`${id}-email`}
              type="email"
              className="full-width"
              placeholder="customer@example.com"
              value={email}
              onChange={(e) => setEmail(e.target.value)}
            />
          </dd>
        </dl>
        <div className="toolbar mt-m">
          <button type="submit" className="btn">
            Save
          </button>
          <button type="button" className="btn secondary" onClick={() => copyText(link)}>
            <Icon name="send" size={15} aria-hidden /> Copy link
          </button>
          {mailto && !noMail ? (
            <a className="btn secondary" href={mailto} title="Send email invitation">
              <Icon name="send" size={15} aria-hidden /> Email invite
            </a>
          ) : (
            <button type="button" className="btn secondary" disabled title={noMail}>
              <Icon name="send" size={15} aria-hidden /> Email invite
            </button>
          )}
        </div>
      </form>
    </Modal>
  );
}
