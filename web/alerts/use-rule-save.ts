import { useRef, useState } from 'react';
import { type AlertRule, failureKind, failureText, keptRule, localRuleId, saveAlertRule } from '../api';
import type { RuleRecord } from './rule-draft';

/**
 * The editor while it is open: `id` tells one opening from the next, `saving` a save under
 * way, `error` why the server refused the last save (empty otherwise).
 */
export interface EditorState {
  id: number;
  saving: boolean;
  error: string;
}

export interface RuleSave {
  editor: EditorState | null;
  open: () => void;
  cancel: () => void;
  save: (rule: RuleRecord) => void;
}

/**
 * The rule editor's opening and its save: the rule goes to the server, and the rule to keep
 * (the stored answer, or the rule as sent under a local id when no server answered) is
 * handed to `onSaved`; then the editor that saved closes. When the server refuses, nothing
 * is kept and the editor stays open, with what was typed and the refusal. `onSaved` only
 * sets state, so an answer arriving after the view is gone changes nothing.
 */
export function useRuleSave(onSaved: (rule: AlertRule, stored: boolean) => void): RuleSave {
  const [editor, setEditor] = useState<EditorState | null>(null);
  const nextId = useRef(0);
  // The editor whose save is under way, checked at once so that a quick second click cannot post again.
  const savingFor = useRef<number | null>(null);

  const open = (): void => {
    nextId.current += 1;
    setEditor({ id: nextId.current, saving: false, error: '' });
  };

  const save = (rule: RuleRecord): void => {
    const id = editor?.id;
    if (id === undefined || savingFor.current === id) return;
    savingFor.current = id;
    setEditor({ id, saving: true, error: '' });
    // Only the editor that saved closes or shows the refusal; one opened since stays as it is.
    const keep = (saved: AlertRule, stored: boolean): void => {
      onSaved(saved, stored);
      setEditor((e) => (e?.id === id ? null : e));
    };
    saveAlertRule({ ...rule }).then(
      (saved) => keep(saved, true),
      (err: unknown) => {
        if (failureKind(err) === 'unreachable') {
          keep(keptRule({ ...rule }, localRuleId(Date.now())), false);
          return;
        }
        savingFor.current = null;
        const error = failureText(err, 'POST /alert-rules');
        setEditor((e) => (e?.id === id ? { id, saving: false, error } : e));
      },
    );
  };

  return { editor, open, cancel: () => setEditor(null), save };
}
