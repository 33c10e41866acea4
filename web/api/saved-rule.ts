import { normaliseAlertRule } from './alert-rule-record';
import { api } from './client';
import { isRecord } from './records';
import type { AlertRule } from './types';

/** A rule as the rule editor sends it: any record whose members name the rule's fields. */
export type SentRule = Readonly<Record<string, unknown>>;

/** The id of a rule kept without a server id: "ar-" and the time in whole milliseconds. */
export function localRuleId(now: number): string {
  return `ar-${Math.floor(now)}`;
}

/**
 * The rule to list after a create call succeeded: the answer when it is a record, its
 * missing or malformed fields taken from the rule as sent; otherwise (an empty body, a
 * list, a page of text) the rule as sent, under `localId`.
 */
export function savedRule(answer: unknown, sent: SentRule, localId: string): AlertRule {
  const asSent = keptRule(sent, localId);
  return isRecord(answer) ? normaliseAlertRule(answer, asSent) : asSent;
}

/** The rule as sent, under `localId`: what a save that no server answered keeps. */
export function keptRule(sent: SentRule, localId: string): AlertRule {
  return normaliseAlertRule({ ...sent, id: localId });
}

/**
 * POST /alert-rules: the rule as stored, its missing or malformed fields taken from the rule
 * as sent, under a local id ("ar-" and the time) when the answer gives none.
 */
export async function saveAlertRule(rule: SentRule, now: () => number = Date.now): Promise<AlertRule> {
  const answer = await api.createAlertRule(rule);
  return savedRule(answer, rule, localRuleId(now()));
}
