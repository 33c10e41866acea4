import { useRef, useState } from 'react';
import { api } from '../api';
import type { AlertRule } from '../demo';
import type { RuleRecord } from './rule-draft';
import { localRuleId, savedRule } from './saved-rule';

/** The editor while it is open: `id` tells one opening from the next, `saving` a save under way. */
export interface EditorState {
  id: number;
  saving: boolean;
}

export interface RuleSave {
  editor: EditorState | null;
  open: () => void;
  cancel: () => void;
  save: (rule: RuleRecord) => void;
}

/**
 * The rule editor's opening and its save: the rule goes to the server and the rule to keep
 * (the stored answer, or the rule as sent under a local id) is handed to `onSaved`; then the
 * editor that saved closes. `onSaved` only sets state, so an answer arriving after the view
 * is gone changes nothing.
 */
export function useRuleSave(onSaved: (rule: AlertRule) => void): RuleSave {
  const [editor, setEditor] = useState<EditorState | null>(null);
  const nextId = useRef(0);
  // The editor whose save is under way, checked at once so that a quick second click cannot post again.
  const savingFor = useRef<number | null>(null);

  const open = (): void => {
    nextId.current += 1;
    setEditor({ id: nextId.current, saving: false });
  };

  const save = (rule: RuleRecord): void => {
    const id = editor?.id;
    if (id === undefined || savingFor.current === id) return;
    savingFor.current = id;
    setEditor({ id, saving: true });
    // A refused save keeps the rule as sent, as does an answer that is not a rule record.
    api
      .createAlertRule(rule)
      .catch(() => null)
      .then((answer) => {
        onSaved(savedRule(answer, rule, localRuleId(Date.now())));
        // Only the editor that saved closes; one opened since stays.
        setEditor((e) => (e?.id === id ? null : e));
      });
  };

  return { editor, open, cancel: () => setEditor(null), save };
}
