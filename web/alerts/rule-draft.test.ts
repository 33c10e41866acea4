import { describe, expect, it } from 'vitest';
import {
  addCondition,
  buildRuleRecord,
  changeCondition,
  defaultWebhookUrl,
  draftProblem,
  emailAction,
  initialDraft,
  otherOperator,
  removeCondition,
  toggleAction,
  webhookAction,
  type RuleDraft,
} from './rule-draft';

const untouched = {
  name: 'New threshold rule',
  metric: 'cpu.used_pct',
  comparator: 'gt',
  group: 'AND',
  trigger_threshold: 95,
  clear_threshold: 70,
  enabled: true,
  hold_minutes: 5,
  conditions: [{ category: 'Machine Resources', metric: 'cpu.used_pct', comparator: 'gt', trigger: 95, clear: 70 }],
  actions: [webhookAction],
  webhook: { url: defaultWebhookUrl, format: 'JSON' },
  webhook_sinks: ['custom-webhook'],
};

const withoutWebhook = Object.fromEntries(Object.entries(untouched).filter(([member]) => member !== 'webhook'));

const edited = (edit: (d: RuleDraft) => RuleDraft): RuleDraft => edit(initialDraft());
const firstKey = initialDraft().conditions[0].key;

describe('buildRuleRecord', () => {
  it('the untouched dialog gives the default rule, members in wire order', () => {
    // Comparing the JSON text also checks the order of the members.
    expect(JSON.stringify(buildRuleRecord(initialDraft()))).toBe(JSON.stringify(untouched));
    expect(defaultWebhookUrl).toBe('https://siem.rookvale.example/ingest');
  });

  it.each<[string, RuleDraft, object]>([
    [
      'webhook unticked: no webhook member and no sinks',
      edited((d) => ({ ...d, actions: toggleAction(d.actions, webhookAction) })),
      { ...withoutWebhook, actions: [], webhook_sinks: [] },
    ],
    [
      'Create Pair off: the clear threshold is the trigger, the row keeps its clear value',
      edited((d) => ({ ...d, createPair: false })),
      { ...untouched, clear_threshold: 95 },
    ],
    [
      'Create Pair off with the hidden reset field emptied: the condition resets at its trigger',
      edited((d) => ({ ...changeCondition(d, firstKey, { clear: '' }), createPair: false })),
      { ...untouched, clear_threshold: 95, conditions: [{ ...untouched.conditions[0], clear: 95 }] },
    ],
    [
      'edited thresholds travel as numbers, in the condition and in the rule',
      edited((d) => changeCondition(d, firstKey, { trigger: ' 97.5', clear: '60 ' })),
      {
        ...untouched,
        trigger_threshold: 97.5,
        clear_threshold: 60,
        conditions: [{ ...untouched.conditions[0], trigger: 97.5, clear: 60 }],
      },
    ],
    [
      'a second condition travels only inside conditions',
      edited((d) => changeCondition(addCondition(d), 1, { comparator: 'lte', clear: 95 })),
      {
        ...untouched,
        conditions: [
          untouched.conditions[0],
          { category: 'Machine Resources', metric: 'mem.used_pct', comparator: 'lte', trigger: 90, clear: 95 },
        ],
      },
    ],
    [
      'a category change resets the metric to the category’s first',
      edited((d) => changeCondition(d, firstKey, { category: 'Network' })),
      {
        ...untouched,
        metric: 'net.tcp_port_up',
        conditions: [{ ...untouched.conditions[0], category: 'Network', metric: 'net.tcp_port_up' }],
      },
    ],
    [
      'name trimmed; operator, hold and webhook fields as they stand',
      edited((d) => ({
        ...d,
        name: '  Disk  ',
        operator: 'OR',
        holdMinutes: '12',
        webhookUrl: 'https://siem.test/x',
        webhookFormat: 'XML',
      })),
      {
        ...untouched,
        name: 'Disk',
        group: 'OR',
        hold_minutes: 12,
        webhook: { url: 'https://siem.test/x', format: 'XML' },
      },
    ],
    ['a hold of 0 typed is 0 minutes', edited((d) => ({ ...d, holdMinutes: '0' })), { ...untouched, hold_minutes: 0 }],
    [
      'actions in ticking order',
      edited((d) => ({
        ...d,
        actions: toggleAction(toggleAction(d.actions, 'Send Email'), 'Save to File'),
        emailTo: 'oncall@example.com',
      })),
      { ...untouched, actions: [webhookAction, 'Send Email', 'Save to File'], email: { to: 'oncall@example.com' } },
    ],
  ])('%s', (_case, draft, expected) => {
    expect(JSON.stringify(buildRuleRecord(draft))).toBe(JSON.stringify(expected));
  });

  // An emptied field is never taken as 0: a "cpu > 0" rule would fire always.
  it.each<[string, RuleDraft, string]>([
    ['every condition removed', edited((d) => removeCondition(d, firstKey)), 'Add a condition to save the rule.'],
    [
      'an emptied trigger',
      edited((d) => changeCondition(d, firstKey, { trigger: '' })),
      'Enter a number as the trigger threshold of condition 1.',
    ],
    [
      'a trigger of blanks',
      edited((d) => changeCondition(d, firstKey, { trigger: '  ' })),
      'Enter a number as the trigger threshold of condition 1.',
    ],
    [
      'an emptied reset field',
      edited((d) => changeCondition(d, firstKey, { clear: '' })),
      'Enter a number as the reset threshold of condition 1.',
    ],
    [
      'a trigger that is not a number, in the second condition',
      edited((d) => changeCondition(addCondition(d), 1, { trigger: '9x' })),
      'Enter a number as the trigger threshold of condition 2.',
    ],
    [
      'a reset above a ">" trigger',
      edited((d) => changeCondition(d, firstKey, { trigger: '90', clear: '95' })),
      'The reset threshold of condition 1 must be below its trigger (> 90).',
    ],
    [
      'a reset below a "≤" trigger, in the second condition',
      edited((d) => changeCondition(addCondition(d), 1, { comparator: 'lte', trigger: 10, clear: '5' })),
      'The reset threshold of condition 2 must be above its trigger (≤ 10).',
    ],
    [
      'Send Email without a recipient',
      edited((d) => ({ ...d, actions: toggleAction(d.actions, emailAction) })),
      'Enter one e-mail recipient for Send Email.',
    ],
    [
      'Send Email to a list',
      edited((d) => ({ ...d, actions: [emailAction], emailTo: 'a@example.com, b@example.com' })),
      'Enter one e-mail recipient for Send Email.',
    ],
    ['an emptied hold field', edited((d) => ({ ...d, holdMinutes: '' })), 'Enter the hold time in minutes.'],
    ['a hold that is not a number', edited((d) => ({ ...d, holdMinutes: 'five' })), 'Enter the hold time in minutes.'],
  ])('with %s there is no record, and the problem says why', (_case, draft, problem) => {
    expect(buildRuleRecord(draft)).toBeNull();
    expect(draftProblem(draft)).toBe(problem);
  });

  it('an emptied trigger field is never sent, and so never kept, as 0', () => {
    const draft = initialDraft();
    const emptied = { ...draft, createPair: false, conditions: [{ ...draft.conditions[0], trigger: '' }] };
    expect(buildRuleRecord(emptied)).toBeNull();
  });

  it.each<[string, (d: RuleDraft) => RuleDraft]>([
    [
      'a reset equal to its trigger (no hysteresis, marked in the list)',
      (d) => changeCondition(d, firstKey, { clear: 95 }),
    ],
    ['a reset above a "<" trigger', (d) => changeCondition(d, firstKey, { comparator: 'lt', trigger: 10, clear: 20 })],
    [
      'a reset on the wrong side while Create Pair is off',
      (d) => ({ ...changeCondition(d, firstKey, { clear: 99 }), createPair: false }),
    ],
    ['Send Email with one address', (d) => ({ ...d, actions: [emailAction], emailTo: ' oncall@example.com ' })],
  ])('%s has no problem', (_case, change) => {
    expect(draftProblem(edited(change))).toBe('');
  });

  it('the e-mail recipient travels, trimmed, only while Send Email is ticked', () => {
    const withEmail = edited((d) => ({ ...d, actions: [emailAction], emailTo: ' oncall@example.com ' }));
    expect(buildRuleRecord(withEmail)).toMatchObject({ actions: [emailAction], email: { to: 'oncall@example.com' } });
    expect(buildRuleRecord({ ...withEmail, actions: [] })).not.toHaveProperty('email');
  });

  it('an untouched draft, or one whose hidden reset field is empty, has no problem', () => {
    expect(draftProblem(initialDraft())).toBe('');
    expect(draftProblem(edited((d) => ({ ...changeCondition(d, firstKey, { clear: '' }), createPair: false })))).toBe(
      '',
    );
  });
});

describe('editing the conditions', () => {
  it('rows keep their keys and values when a middle row goes', () => {
    let draft = addCondition(addCondition(initialDraft()));
    draft = changeCondition(draft, 2, { trigger: '42' });
    draft = removeCondition(draft, 1);
    expect(draft.conditions.map((c) => [c.key, c.trigger])).toEqual([
      [0, 95],
      [2, '42'],
    ]);
    // A row added after a removal never reuses a key.
    expect(addCondition(draft).conditions.map((c) => c.key)).toEqual([0, 2, 3]);
  });

  it.each([
    ['Applications', 'proc.running'],
    ['Files', 'file.exists'],
    ['Custom', 'custom.metric'],
    ['Machine Resources', 'cpu.used_pct'],
  ])('choosing %s sets the metric to %s', (category, metric) => {
    const draft = changeCondition(changeCondition(initialDraft(), firstKey, { metric: 'disk.free_pct' }), firstKey, {
      category,
    });
    expect(draft.conditions[0]).toMatchObject({ category, metric });
  });

  it('toggling the operator twice returns to AND', () => {
    expect(otherOperator('AND')).toBe('OR');
    expect(otherOperator(otherOperator('AND'))).toBe('AND');
  });

  it.each<[string[], string, string[]]>([
    [[], 'Send Email', ['Send Email']],
    [['Send Email'], 'Send Email', []],
    [['Assign Tags', 'Send Email'], 'Save to File', ['Assign Tags', 'Send Email', 'Save to File']],
    [['Assign Tags', 'Send Email', 'Save to File'], 'Send Email', ['Assign Tags', 'Save to File']],
  ])('toggling an action on %j with %s gives %j', (actions, name, expected) => {
    expect(toggleAction(actions, name)).toEqual(expected);
  });
});
