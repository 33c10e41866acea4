import { describe, expect, it } from 'vitest';
import { keptRule, localRuleId, savedRule } from './saved-rule';
import type { AlertRule } from './types';

// The rule editor's default rule, as it is sent.
const sent = {
  name: 'New threshold rule',
  metric: 'cpu.used_pct',
  comparator: 'gt',
  group: 'AND',
  trigger_threshold: 95,
  clear_threshold: 70,
  enabled: true,
  hold_minutes: 5,
  conditions: [{ category: 'Machine Resources', metric: 'cpu.used_pct', comparator: 'gt', trigger: 95, clear: 70 }],
  actions: ['Send to Web Site (webhook)'],
  webhook: { url: 'https://siem.rookvale.example/ingest', format: 'JSON' },
  webhook_sinks: ['custom-webhook'],
};
const asSent: AlertRule = {
  id: 'ar-1',
  name: 'New threshold rule',
  metric: 'cpu.used_pct',
  group: 'AND',
  comparator: 'gt',
  trigger_threshold: 95,
  clear_threshold: 70,
  enabled: true,
  webhook_sinks: ['custom-webhook'],
};

describe('savedRule', () => {
  it.each<[string, unknown, AlertRule]>([
    [
      'a stored rule is kept as answered',
      { ...sent, id: 'ar-srv1', name: 'Stored', created_at: 'now' },
      { ...asSent, id: 'ar-srv1', name: 'Stored' },
    ],
    ['an answer without an id keeps the local id', { name: 'Stored' }, { ...asSent, name: 'Stored' }],
    ['an empty record is the rule as sent', {}, asSent],
    [
      'malformed fields come from the rule as sent',
      { id: 'ar-srv2', trigger_threshold: 'high', enabled: 'no' },
      { ...asSent, id: 'ar-srv2' },
    ],
    ['an empty body is the rule as sent', null, asSent],
    ['a list is the rule as sent', [{ id: 'ar-srv3' }], asSent],
    ['a page of text is the rule as sent', '<!doctype html><html></html>', asSent],
  ])('%s', (_case, answer, expected) => {
    expect(savedRule(answer, sent, 'ar-1')).toEqual(expected);
  });
});

describe('keptRule', () => {
  it('keeps the rule as sent under its local id', () => {
    expect(keptRule(sent, 'ar-1789000000000')).toEqual({ ...asSent, id: 'ar-1789000000000' });
  });
});

describe('localRuleId', () => {
  it.each([
    [1789000000000, 'ar-1789000000000'],
    [1789000000000.7, 'ar-1789000000000'],
    [0, 'ar-0'],
  ])('%d gives %s', (now, id) => {
    expect(localRuleId(now)).toBe(id);
  });
});
