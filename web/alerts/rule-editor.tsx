import { useState } from 'react';
import { Modal } from '../theme';
import { DialogHeader, ErrorBanner } from '../ui';
import { ActionBlock } from './action-block';
import { ConditionBlock } from './condition-block';
import { buildRuleRecord, draftProblem, initialDraft, setFields, type RuleDraft, type RuleRecord } from './rule-draft';

export interface RuleEditorProps {
  onCancel: () => void;
  onSave: (rule: RuleRecord) => void;
  /** A save is under way: Save is disabled so that the rule cannot be sent twice. */
  saving: boolean;
  /** Why the last save was refused ("POST /alert-rules 500: …"); empty otherwise. */
  error?: string;
}

const title = 'Threshold rule builder';

/** The dialog that composes a new threshold rule and hands its record to `onSave`. */
export function RuleEditor({ onCancel, onSave, saving, error = '' }: RuleEditorProps): JSX.Element {
  const [draft, setDraft] = useState<RuleDraft>(initialDraft);
  const record = buildRuleRecord(draft);
  const problem = draftProblem(draft);

  return (
    <Modal wide label={title} onClose={onCancel}>
      <DialogHeader title={title} onCancel={onCancel} />
      <label className="check stacked">
        Rule name
        <input type="text" value={draft.name} onChange={(e) => setDraft(setFields({ name: e.target.value }))} />
      </label>
      <h4>Trigger and Reset Conditions</h4>
      <ConditionBlock draft={draft} onDraft={setDraft} />
      <h4>Actions</h4>
      <ActionBlock draft={draft} onDraft={setDraft} />
      <ErrorBanner text={error} />
      <div className="toolbar mt-m">
        <button
          type="button"
          className="btn"
          disabled={saving || record === null}
          onClick={() => record !== null && onSave(record)}
        >
          Save rule
        </button>
        <button type="button" className="btn secondary" onClick={onCancel}>
          Cancel
        </button>
        {problem !== '' && (
          <span className="muted" role="status">
            {problem}
          </span>
        )}
      </div>
    </Modal>
  );
}
