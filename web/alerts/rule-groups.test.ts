import { describe, expect, it } from 'vitest';
import type { AlertGroup } from '../demo';
import { demoAlertGroups, demoAlertRules } from '../demo';
import { groupBadgeLook, rulesForGroup, selectedGroup, triggeredCount } from './rule-groups';

const group = (id: string): AlertGroup | undefined => selectedGroup(demoAlertGroups, id);
const ruleIds = (list: readonly { id: string }[]): string[] => list.map((r) => r.id);
const saved = { id: 'ar-1789000000000' };
const loaded = [...demoAlertRules, saved];

describe('rulesForGroup', () => {
  it.each([
    ['Monitoring Alerts lists every rule, a new one too', 'g-monitoring', ['ar-disk', 'ar-mem', 'ar-cpu', saved.id]],
    ['Servers keeps the order of the rules list', 'g-servers', ['ar-mem', 'ar-cpu']],
    ['Triggered Alerts', 'g-triggered', ['ar-disk']],
    ['Workstations', 'g-workstations', ['ar-disk']],
    ['the events group lists no rule', 'g-events', []],
    ['an unknown group is the first group', 'g-none', ['ar-disk', 'ar-mem', 'ar-cpu', saved.id]],
  ])('%s', (_case, id, expected) => {
    expect(ruleIds(rulesForGroup(loaded, group(id)))).toEqual(expected);
  });

  it('membership comes from the groups even for rules with repeated ids', () => {
    const twice = [{ id: 'ar-disk' }, { id: 'ar-disk' }];
    expect(rulesForGroup(twice, group('g-workstations'))).toHaveLength(2);
  });
});

describe('groupBadgeLook', () => {
  it.each<[string, AlertGroup, string]>([
    [
      'Triggered Alerts holding a rule',
      { id: 'g-triggered', name: 'T', kind: 'aggregate', ruleIds: ['ar-disk'] },
      'warning',
    ],
    ['Triggered Alerts holding none', { id: 'g-triggered', name: 'T', kind: 'aggregate', ruleIds: [] }, 'zero'],
    ['any other group at 0', { id: 'g-servers', name: 'S', kind: 'group', ruleIds: [] }, 'plain'],
    ['any other group above 0', { id: 'g-monitoring', name: 'M', kind: 'aggregate', ruleIds: ['a'] }, 'plain'],
  ])('%s', (_case, g, expected) => {
    expect(groupBadgeLook(g.ruleIds.length, g)).toBe(expected);
  });
});

describe('triggeredCount', () => {
  it.each([
    ['ar-disk', 1],
    ['ar-mem', 0],
    ['constructor', 0],
    ['', 0],
  ])('%s has triggered %d times', (id, count) => {
    expect(triggeredCount(id)).toBe(count);
  });
});
