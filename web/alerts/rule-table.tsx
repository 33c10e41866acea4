import type { AlertRule } from '../demo';
import { Icon } from '../icons';
import { DataTable, Tag, type TableColumn } from '../ui';
import { comparatorSymbol } from './comparators';
import { triggeredCount } from './rule-groups';

/** A threshold as shown; a rule without one (a malformed server record) shows the absent value. */
function thresholdText(value: number): string {
  return Number.isFinite(value) ? String(value) : '—';
}

function StatusMark({ enabled }: { enabled: boolean }): JSX.Element {
  return enabled ? (
    <span className="si si-online" title="Active">
      <Icon name="online" title="Active" />
    </span>
  ) : (
    <span className="si si-offline" title="Inactive">
      <Icon name="offline" title="Inactive" />
    </span>
  );
}

function Triggered({ ruleId }: { ruleId: string }): JSX.Element {
  const count = triggeredCount(ruleId);
  return count > 0 ? (
    <span style={{ fontWeight: 700, background: 'rgba(210,153,34,0.22)', padding: '0 0.35rem', borderRadius: 4 }}>
      {count}
    </span>
  ) : (
    <>{count}</>
  );
}

function Clear({ rule }: { rule: AlertRule }): JSX.Element {
  const noHysteresis = Number.isFinite(rule.clear_threshold) && rule.clear_threshold === rule.trigger_threshold;
  return (
    <span className="mono">
      back to {thresholdText(rule.clear_threshold)}
      {noHysteresis && <span className="status-warn"> ⚠ no hysteresis</span>}
    </span>
  );
}

/** A header that may break at its blanks, so that eight columns fit the smallest window. */
function wrapping(text: string): JSX.Element {
  return <span style={{ whiteSpace: 'normal' }}>{text}</span>;
}

const columns: readonly TableColumn<AlertRule>[] = [
  { key: 'status', header: 'Status', cell: (rule) => <StatusMark enabled={rule.enabled} /> },
  { key: 'rule', header: 'Rule', cell: (rule) => rule.name },
  { key: 'metric', header: 'Metric', cell: (rule) => <span className="mono">{rule.metric}</span> },
  {
    key: 'group',
    header: 'Group',
    // Badges keep to one line; this one holds server text, so it may wrap like any cell.
    cell: (rule) => (
      <span className="badge role" style={{ whiteSpace: 'normal', overflowWrap: 'anywhere' }}>
        {rule.group}
      </span>
    ),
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
  { key: 'clear', header: wrapping('Clear (hysteresis)'), cell: (rule) => <Clear rule={rule} /> },
  { key: 'triggered', header: 'Triggered', cell: (rule) => <Triggered ruleId={rule.id} /> },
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

export interface RuleTableProps {
  rules: readonly AlertRule[];
  loading: boolean;
}

/** The listed rules, a disabled one at half opacity; rows have no actions. */
export function RuleTable({ rules, loading }: RuleTableProps): JSX.Element {
  return (
    <DataTable
      label="Alert rules"
      columns={columns}
      rows={rules}
      rowKey={(rule) => rule.id}
      loading={loading}
      rowClassName={(rule) => (rule.enabled ? undefined : 'dimmed')}
      empty="No rules in this group."
    />
  );
}
