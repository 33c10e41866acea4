import { type AlertRule, isRecord, normaliseAlertRule } from '../api';
import type { RuleRecord } from './rule-draft';

/** The id of a rule kept without a server id: "ar-" and the time in whole milliseconds. */
export function localRuleId(now: number): string {
  return `ar-${Math.floor(now)}`;
}

/**
 * The rule to list after a create call succeeded: the answer when it is a record, its
 * missing or malformed fields taken from the rule as sent; otherwise (an empty body, a
 * list, a page of text) the rule as sent, under `localId`.
 */
export function savedRule(answer: unknown, sent: RuleRecord, localId: string): AlertRule {
  const asSent = keptRule(sent, localId);
  return isRecord(answer) ? normaliseAlertRule(answer, asSent) : asSent;
}

/** The rule as sent, under `localId`: what a refused save keeps. */
export function keptRule(sent: RuleRecord, localId: string): AlertRule {
  return normaliseAlertRule({ ...sent, id: localId });
}
