import type { AlertGroup } from '../demo';
import type { AlertRule } from '../api';

/** The group whose tree node lists every loaded rule. */
export const allRulesGroupId = 'g-monitoring';
export const eventsGroupId = 'g-events';
const triggeredGroupId = 'g-triggered';

/** How many times a rule has triggered, by rule id; a rule not listed counts 0. */
const triggeredCounts: ReadonlyMap<string, number> = new Map([['ar-disk', 1]]);

export function triggeredCount(ruleId: string): number {
  return triggeredCounts.get(ruleId) ?? 0;
}

/** The group with `id`, or the first group when none has it. */
export function selectedGroup(groups: readonly AlertGroup[], id: string): AlertGroup | undefined {
  return groups.find((g) => g.id === id) ?? groups[0];
}

/**
 * The rules listed for a group, in the order of `rules`: none for the events group,
 * every rule for the all-rules group, else those whose ids the group names.
 */
export function rulesForGroup<R extends Pick<AlertRule, 'id'>>(
  rules: readonly R[],
  group: AlertGroup | undefined,
): R[] {
  if (group === undefined || group.kind === 'events') return [];
  if (group.id === allRulesGroupId) return [...rules];
  return rules.filter((r) => group.ruleIds.includes(r.id));
}

/** How a group's count badge is drawn: the triggered group stands out while it holds any rule. */
export function groupBadgeLook(count: number, group: AlertGroup): 'plain' | 'warning' | 'zero' {
  if (group.id !== triggeredGroupId) return 'plain';
  return count > 0 ? 'warning' : 'zero';
}
