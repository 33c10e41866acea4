import type { Comparator } from '../api';
import { siemIngestHost } from '../settings';
import { oneEmailAddress } from '../ui';
import { comparatorSymbol } from './comparators';

/** The metric categories in order, each with its metrics in order. */
export const alertMetricCatalogue: readonly { category: string; metrics: readonly string[] }[] = [
  { category: 'Machine Resources', metrics: ['cpu.used_pct', 'mem.used_pct', 'disk.free_pct'] },
  { category: 'Applications', metrics: ['proc.running', 'service.state'] },
  { category: 'Files', metrics: ['file.exists', 'file.size_mb'] },
  { category: 'Network', metrics: ['net.tcp_port_up', 'net.rx_mbps'] },
  { category: 'Custom', metrics: ['custom.metric'] },
];

export const webhookAction = 'Send to Web Site (webhook)';
export const emailAction = 'Send Email';

export const alertActionTypes: readonly string[] = [
  'Save to File',
  emailAction,
  'Run a Command',
  webhookAction,
  'Notify a Technician',
  'Assign Tags',
];

export const webhookFormats: readonly string[] = ['JSON', 'XML', 'URL-encoded', 'Custom'];

export const defaultWebhookUrl = `https://${siemIngestHost}/ingest`;

export type Operator = 'AND' | 'OR';

/** A threshold as the row holds it: the number it started with, or its field's text once edited. */
export type Threshold = number | string;

/** One condition row of the editor; `key` only tells rows apart while editing and is never sent. */
export interface ConditionRow {
  key: number;
  category: string;
  metric: string;
  comparator: Comparator;
  trigger: Threshold;
  clear: Threshold;
}

/** A condition as the record carries it: the row without its editing key, its thresholds numbers. */
export type SentCondition = Omit<ConditionRow, 'key' | 'trigger' | 'clear'> & { trigger: number; clear: number };

export interface RuleDraft {
  name: string;
  operator: Operator;
  /** The hold field: a number until edited, then its text. */
  holdMinutes: Threshold;
  createPair: boolean;
  conditions: ConditionRow[];
  /** The key the next added row gets. */
  nextKey: number;
  /** Ticked action names, in ticking order. */
  actions: string[];
  webhookUrl: string;
  webhookFormat: string;
  /** Where the e-mail action sends, while it is ticked. */
  emailTo: string;
}

export function initialDraft(): RuleDraft {
  return {
    name: 'New threshold rule',
    operator: 'AND',
    holdMinutes: 5,
    createPair: true,
    conditions: [
      { key: 0, category: 'Machine Resources', metric: 'cpu.used_pct', comparator: 'gt', trigger: 95, clear: 70 },
    ],
    nextKey: 1,
    actions: [webhookAction],
    webhookUrl: defaultWebhookUrl,
    webhookFormat: 'JSON',
    emailTo: '',
  };
}

/** The metrics of a category; an unknown category has none. */
export function metricsOf(category: string): readonly string[] {
  return alertMetricCatalogue.find((c) => c.category === category)?.metrics ?? [];
}

export function addCondition(draft: RuleDraft): RuleDraft {
  const row: ConditionRow = {
    key: draft.nextKey,
    category: 'Machine Resources',
    metric: 'mem.used_pct',
    comparator: 'gt',
    trigger: 90,
    clear: 75,
  };
  return { ...draft, conditions: [...draft.conditions, row], nextKey: draft.nextKey + 1 };
}

export function removeCondition(draft: RuleDraft, key: number): RuleDraft {
  return { ...draft, conditions: draft.conditions.filter((c) => c.key !== key) };
}

export type ConditionChange = Partial<Omit<ConditionRow, 'key'>>;

/** An edit that sets fields of the draft to the given values. */
export function setFields(fields: Partial<RuleDraft>): (draft: RuleDraft) => RuleDraft {
  return (draft) => ({ ...draft, ...fields });
}

/** Changes fields of one row; a new category also resets the row's metric to that category's first. */
export function changeCondition(draft: RuleDraft, key: number, change: ConditionChange): RuleDraft {
  const withMetric =
    change.category === undefined ? change : { ...change, metric: metricsOf(change.category)[0] ?? '' };
  return {
    ...draft,
    conditions: draft.conditions.map((c) => (c.key === key ? { ...c, ...withMetric } : c)),
  };
}

/** Ticks an unticked action (appended, so the list keeps ticking order) or unticks a ticked one. */
export function toggleAction(actions: readonly string[], name: string): string[] {
  return actions.includes(name) ? actions.filter((a) => a !== name) : [...actions, name];
}

export function otherOperator(operator: Operator): Operator {
  return operator === 'AND' ? 'OR' : 'AND';
}

/** The rule the editor hands over, which is also the body of the create call; members in wire order. */
export interface RuleRecord {
  name: string;
  metric: string;
  comparator: Comparator;
  group: Operator;
  trigger_threshold: number;
  clear_threshold: number;
  enabled: true;
  hold_minutes: number;
  conditions: SentCondition[];
  actions: string[];
  webhook?: { url: string; format: string };
  webhook_sinks: string[];
  email?: { to: string };
}

/** The number a field holds, or null while it is empty or holds no number. */
export function thresholdValue(value: Threshold): number | null {
  if (typeof value === 'number') return Number.isFinite(value) ? value : null;
  const text = value.trim();
  const n = Number(text);
  return text === '' || !Number.isFinite(n) ? null : n;
}

/**
 * Why Save is not possible yet, or '' when it is, naming the field to fix: a rule needs a
 * condition, a number in every threshold field shown (the trigger, and the reset while
 * Create Pair is on) and in the hold field; a reset on the side of the trigger that the
 * rule fires on would never clear it; the e-mail action needs one address to send to.
 * An emptied field is never taken as 0.
 */
export function draftProblem(draft: RuleDraft): string {
  if (draft.conditions.length === 0) return 'Add a condition to save the rule.';
  for (const [i, row] of draft.conditions.entries()) {
    const trigger = thresholdValue(row.trigger);
    if (trigger === null) return `Enter a number as the trigger threshold of condition ${i + 1}.`;
    if (!draft.createPair) continue;
    const clear = thresholdValue(row.clear);
    if (clear === null) return `Enter a number as the reset threshold of condition ${i + 1}.`;
    // A rule that fires above its trigger ("gt", "gte") resets below it, and the other way round.
    const above = row.comparator.startsWith('g');
    if (above ? clear > trigger : clear < trigger) {
      return `The reset threshold of condition ${i + 1} must be ${above ? 'below' : 'above'} its trigger (${comparatorSymbol(row.comparator)} ${trigger}).`;
    }
  }
  if (thresholdValue(draft.holdMinutes) === null) return 'Enter the hold time in minutes.';
  if (draft.actions.includes(emailAction) && oneEmailAddress(draft.emailTo) === null) {
    return 'Enter one e-mail recipient for Send Email.';
  }
  return '';
}

/**
 * The record Save hands over, or null while `draftProblem` names something to fix. The
 * first condition gives the rule's metric, comparator and thresholds; every threshold is
 * sent as a number (without Create Pair the rule resets at its trigger, and a condition
 * whose hidden reset field holds no number carries its trigger there). The name is sent trimmed.
 */
export function buildRuleRecord(draft: RuleDraft): RuleRecord | null {
  if (draftProblem(draft) !== '') return null;
  const conditions = draft.conditions.map(({ key: _key, ...row }) => {
    const trigger = thresholdValue(row.trigger) ?? 0;
    return { ...row, trigger, clear: thresholdValue(row.clear) ?? trigger };
  });
  const first = conditions[0];
  const webhookOn = draft.actions.includes(webhookAction);
  return {
    name: draft.name.trim(),
    metric: first.metric,
    comparator: first.comparator,
    group: draft.operator,
    trigger_threshold: first.trigger,
    clear_threshold: draft.createPair ? first.clear : first.trigger,
    enabled: true,
    hold_minutes: thresholdValue(draft.holdMinutes) ?? 0,
    conditions,
    actions: [...draft.actions],
    ...(webhookOn ? { webhook: { url: draft.webhookUrl, format: draft.webhookFormat } } : {}),
    webhook_sinks: webhookOn ? ['custom-webhook'] : [],
    ...(draft.actions.includes(emailAction) ? { email: { to: draft.emailTo.trim() } } : {}),
  };
}
