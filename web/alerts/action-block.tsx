import {
  alertActionTypes,
  emailAction,
  setFields,
  toggleAction,
  webhookAction,
  webhookFormats,
  type RuleDraft,
} from './rule-draft';

export interface ActionBlockProps {
  draft: RuleDraft;
  onDraft: (change: (draft: RuleDraft) => RuleDraft) => void;
}

/** One check box per response action; the e-mail recipient, and the webhook's address and format, while ticked. */
export function ActionBlock({ draft, onDraft }: ActionBlockProps): JSX.Element {
  return (
    <div className="cond-group">
      {alertActionTypes.map((name) => (
        <label key={name} className="check check-line">
          <input
            type="checkbox"
            checked={draft.actions.includes(name)}
            onChange={() => onDraft((d) => ({ ...d, actions: toggleAction(d.actions, name) }))}
          />{' '}
          {name}
        </label>
      ))}
      {draft.actions.includes(emailAction) && (
        <div className="cond-row mt-s">
          <input
            type="email"
            className="min-w-280"
            placeholder="oncall@example.com"
            aria-label="E-mail recipient"
            value={draft.emailTo}
            onChange={(e) => onDraft(setFields({ emailTo: e.target.value }))}
          />
        </div>
      )}
      {draft.actions.includes(webhookAction) && (
        <div className="cond-row mt-s">
          <input
            type="text"
            className="min-w-280"
            placeholder="https://…"
            aria-label="Webhook URL"
            value={draft.webhookUrl}
            onChange={(e) => onDraft(setFields({ webhookUrl: e.target.value }))}
          />
          <select
            className="select"
            aria-label="Webhook format"
            value={draft.webhookFormat}
            onChange={(e) => onDraft(setFields({ webhookFormat: e.target.value }))}
          >
            {webhookFormats.map((f) => (
              <option key={f}>{f}</option>
            ))}
          </select>
        </div>
      )}
    </div>
  );
}
