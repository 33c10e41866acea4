import { describe, expect, it } from 'vitest';
import type { AlertRule } from './types';
import { normaliseAlertRule } from './alert-rule-record';
import { normaliseList } from './records';

const full: AlertRule = {
  id: 'ar-temp',
  name: 'CPU temperature high',
  metric: 'hw.cpu_temp_c',
  group: 'AND',
  comparator: 'gt',
  trigger_threshold: 85,
  clear_threshold: 75,
  enabled: false,
  webhook_sinks: ['secops'],
};

describe('normaliseAlertRule', () => {
  it.each<[string, Record<string, unknown>, Partial<AlertRule>]>([
    ['a whole rule stays as it is', { ...full }, {}],
    ['extra members are dropped', { ...full, created_at: '2026-12-15', hold_minutes: 5 }, {}],
    [
      'a comparator and group outside the tables are kept as text',
      { ...full, comparator: 'eq', group: 'XOR' },
      { comparator: 'eq', group: 'XOR' },
    ],
    [
      'wrong types count as missing',
      { ...full, id: 7, name: null, metric: ['m'], group: true, comparator: 1, enabled: 'yes' },
      { id: '', name: '', metric: '', group: '', comparator: '', enabled: true },
    ],
    [
      'thresholds as text are not numbers',
      { ...full, trigger_threshold: '85', clear_threshold: null },
      { trigger_threshold: Number.NaN, clear_threshold: Number.NaN },
    ],
    [
      'infinite thresholds are not numbers',
      { ...full, trigger_threshold: Infinity },
      { trigger_threshold: Number.NaN },
    ],
    ['sinks that are not a list are none', { ...full, webhook_sinks: 'secops' }, { webhook_sinks: [] }],
    [
      'sinks that are not texts are dropped',
      { ...full, webhook_sinks: ['a', 2, null, 'b'] },
      { webhook_sinks: ['a', 'b'] },
    ],
  ])('%s', (_case, raw, change) => {
    expect(normaliseAlertRule(raw)).toEqual({ ...full, ...change });
  });

  it('an empty record is a blank, enabled rule without thresholds', () => {
    expect(normaliseAlertRule({})).toEqual({
      id: '',
      name: '',
      metric: '',
      group: '',
      comparator: '',
      trigger_threshold: Number.NaN,
      clear_threshold: Number.NaN,
      enabled: true,
      webhook_sinks: [],
    });
  });

  it.each<[string, Record<string, unknown>, Partial<AlertRule>]>([
    ['missing fields come from the fallback', { id: 'ar-srv1' }, { id: 'ar-srv1' }],
    ['malformed fields come from the fallback', { name: 3, trigger_threshold: 'x', webhook_sinks: {} }, {}],
    [
      'present fields win over the fallback',
      { name: 'Stored', webhook_sinks: [] },
      { name: 'Stored', webhook_sinks: [] },
    ],
  ])('%s', (_case, raw, change) => {
    expect(normaliseAlertRule(raw, full)).toEqual({ ...full, ...change });
  });

  it('a list answer keeps the records, in order, and leaves out the rest', () => {
    const list = normaliseList([{ ...full }, null, 'x', [full], { ...full, id: 'ar-2' }], normaliseAlertRule);
    expect(list.map((r) => r.id)).toEqual(['ar-temp', 'ar-2']);
  });
});
