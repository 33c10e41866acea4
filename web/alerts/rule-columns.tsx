import type { AlertRule } from '../api';
import { Icon } from '../icons';
import { Tag, type TableColumn } from '../ui';
import { comparatorSymbol } from './comparators';
import { triggeredCount } from './rule-groups';

/** A threshold as shown; a rule without one (a malformed server record) shows the absent value. */
function thresholdText(value: number): string {
  return Number.isFinite(value) ? String(value) : '—';
}

/** A header that may break at its blanks, so that eight columns fit the smallest window. */
function wrapping(text: string): JSX.Element {
  return <span className="wrap-normal">{text}</span>;
}

/** The rule table's columns; rows have no actions. */
export const ruleColumns: readonly TableColumn<AlertRule>[] = [
  {
    key: 'status',
    header: 'Status',
    cell: (rule) =>
      rule.enabled ? (
        <span className="si si-online" title="Active">
          <Icon name="online" title="Active" />
        </span>
      ) : (
        <span className="si si-offline" title="Inactive">
          <Icon name="offline" title="Inactive" />
        </span>
      ),
  },
  { key: 'rule', header: 'Rule', cell: (rule) => rule.name },
  { key: 'metric', header: 'Metric', className: 'mono', cell: (rule) => rule.metric },
  {
    key: 'group',
    header: 'Group',
    // Badges keep to one line; this one holds server text, so it may wrap like any cell.
    cell: (rule) => <span className="badge role wraps">{rule.group}</span>,
  },
  {
    key: 'trigger',
    header: 'Trigger',
    cell: (rule) => (
      <span className="mono">
        {comparatorSymbol(rule.comparator)} {thresholdText(rule.trigger_threshold)}
      </span>
    ),
  },
  {
    key: 'clear',
    header: wrapping('Clear (hysteresis)'),
    // Two missing thresholds are not numbers, and so never equal.
    cell: (rule) => (
      <span className="mono">
        back to {thresholdText(rule.clear_threshold)}
        {rule.clear_threshold === rule.trigger_threshold && <span className="status-warn"> ⚠ no hysteresis</span>}
      </span>
    ),
  },
  {
    key: 'triggered',
    header: 'Triggered',
    cell: (rule) => {
      const count = triggeredCount(rule.id);
      return count > 0 ? <span className="triggered-count">{count}</span> : count;
    },
  },
  {
    key: 'sinks',
    header: wrapping('SIEM sinks'),
    cell: (rule) =>
      rule.webhook_sinks.length === 0 ? (
        <span className="muted">none</span>
      ) : (
        <span className="tags">
          {rule.webhook_sinks.map((sink, i) => (
            <Tag key={i}>{sink}</Tag>
          ))}
        </span>
      ),
  },
];
