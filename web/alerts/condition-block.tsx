import type { Comparator } from '../api';
import { Icon } from '../icons';
import { comparatorSymbols } from './comparators';
import {
  addCondition,
  alertMetricCatalogue,
  changeCondition,
  metricsOf,
  otherOperator,
  removeCondition,
  setFields,
  type ConditionChange,
  type ConditionRow,
  type RuleDraft,
} from './rule-draft';

interface ConditionRowProps {
  row: ConditionRow;
  /** Position from 1, for the fields' accessible names. */
  n: number;
  createPair: boolean;
  onChange: (change: ConditionChange) => void;
  onRemove: () => void;
}

interface ThresholdFieldProps {
  which: 'trigger' | 'clear';
  row: ConditionRow;
  n: number;
  onChange: (change: ConditionChange) => void;
}

/** A threshold's number field; what is typed is kept as text. */
function ThresholdField({ which, row, n, onChange }: ThresholdFieldProps): JSX.Element {
  return (
    <input
      type="number"
      className="w-80"
      title={`${which} threshold`}
      aria-label={`${which === 'trigger' ? 'Trigger' : 'Clear'} threshold of condition ${n}`}
      value={row[which]}
      onChange={(e) => onChange({ [which]: e.target.value })}
    />
  );
}

function ConditionRowFields({ row, n, createPair, onChange, onRemove }: ConditionRowProps): JSX.Element {
  return (
    <div className="cond-row">
      <select
        className="select"
        aria-label={`Category of condition ${n}`}
        value={row.category}
        onChange={(e) => onChange({ category: e.target.value })}
      >
        {alertMetricCatalogue.map((c) => (
          <option key={c.category}>{c.category}</option>
        ))}
      </select>
      <select
        className="select"
        aria-label={`Metric of condition ${n}`}
        value={row.metric}
        onChange={(e) => onChange({ metric: e.target.value })}
      >
        {metricsOf(row.category).map((m) => (
          <option key={m}>{m}</option>
        ))}
      </select>
      <select
        className="select"
        aria-label={`Comparator of condition ${n}`}
        value={row.comparator}
        onChange={(e) => onChange({ comparator: e.target.value as Comparator })}
      >
        {comparatorSymbols.map((c) => (
          <option key={c.key} value={c.key}>
            {c.label}
          </option>
        ))}
      </select>
      <ThresholdField which="trigger" row={row} n={n} onChange={onChange} />
      {createPair && (
        <>
          <span className="muted">reset to</span>
          <ThresholdField which="clear" row={row} n={n} onChange={onChange} />
        </>
      )}
      <button
        type="button"
        className="btn secondary icon-btn"
        title="Remove"
        aria-label={`Remove condition ${n}`}
        onClick={onRemove}
      >
        <Icon name="trash" size={14} aria-hidden="true" />
      </button>
    </div>
  );
}

export interface ConditionBlockProps {
  draft: RuleDraft;
  onDraft: (change: (draft: RuleDraft) => RuleDraft) => void;
}

/** The operator, hold time and Create Pair switch, then one row per condition and "Add condition". */
export function ConditionBlock({ draft, onDraft }: ConditionBlockProps): JSX.Element {
  return (
    <div className="cond-group">
      <div className="toolbar">
        <button
          type="button"
          className="op-toggle"
          title="Toggle AND / OR"
          onClick={() => onDraft((d) => ({ ...d, operator: otherOperator(d.operator) }))}
        >
          {draft.operator} group {draft.operator === 'AND' ? '(all must hold)' : '(any one)'}
        </button>
        <label className="check">
          hold for
          <input
            type="number"
            min={0}
            className="w-64"
            value={draft.holdMinutes}
            onChange={(e) => onDraft(setFields({ holdMinutes: e.target.value }))}
          />{' '}
          min
        </label>
        <label className="check">
          <input
            type="checkbox"
            checked={draft.createPair}
            onChange={(e) => onDraft(setFields({ createPair: e.target.checked }))}
          />{' '}
          Create Pair (auto reset / hysteresis)
        </label>
      </div>
      {draft.conditions.map((row, i) => (
        <ConditionRowFields
          key={row.key}
          row={row}
          n={i + 1}
          createPair={draft.createPair}
          onChange={(change) => onDraft((d) => changeCondition(d, row.key, change))}
          onRemove={() => onDraft((d) => removeCondition(d, row.key))}
        />
      ))}
      <button type="button" className="btn secondary" onClick={() => onDraft(addCondition)}>
        <Icon name="plus" size={15} aria-hidden="true" /> Add condition
      </button>
    </div>
  );
}
