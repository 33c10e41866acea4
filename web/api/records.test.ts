import { describe, expect, it } from 'vitest';
import { booleanField, normaliseAgents, numberField, textField, textListField } from './records';

const sound = { machine_id: 'm-1', hostname: 'h-1', tags: ['a'], version: '1', status: 'online' };
const empty = { machine_id: '', hostname: '', tags: [], version: '', status: '' };

describe('normaliseAgents', () => {
  it.each<[string, unknown, unknown[]]>([
    ['a sound record stays as it is', [sound], [sound]],
    ['missing tags count as none', [{ ...sound, tags: undefined }], [{ ...sound, tags: [] }]],
    ['null tags count as none', [{ ...sound, tags: null }], [{ ...sound, tags: [] }]],
    ['tags given as one text count as none', [{ ...sound, tags: 'a,b' }], [{ ...sound, tags: [] }]],
    [
      'tags that are not text are dropped',
      [{ ...sound, tags: ['x', null, 3, 'y', {}] }],
      [{ ...sound, tags: ['x', 'y'] }],
    ],
    ['a status that is not text counts as missing', [{ ...sound, status: 1 }], [{ ...sound, status: '' }]],
    [
      'a status given as a record counts as missing',
      [{ ...sound, status: { s: 'online' } }],
      [{ ...sound, status: '' }],
    ],
    ['a missing hostname is empty text', [{ ...sound, hostname: undefined }], [{ ...sound, hostname: '' }]],
    ['a missing machine_id is empty text', [{ hostname: 'h-1' }], [{ ...empty, hostname: 'h-1' }]],
    ['a number as machine_id counts as missing', [{ ...sound, machine_id: 42 }], [{ ...sound, machine_id: '' }]],
    ['a number given as text stays text', [{ ...sound, machine_id: '42' }], [{ ...sound, machine_id: '42' }]],
    ['fields beyond the record are left out', [{ ...sound, extra: '<b>' }], [sound]],
    ['an empty record has every field missing', [{}], [empty]],
    ['null, texts, numbers and lists in the list are left out', [null, 'm-1', 7, [sound], sound], [sound]],
    ['an answer that is not a list gives no endpoints', { agents: [sound] }, []],
    ['null gives no endpoints', null, []],
    ['the console document text gives no endpoints', '<!doctype html><html></html>', []],
  ])('%s', (_case, answer, expected) => {
    expect(normaliseAgents(answer)).toEqual(expected);
  });
});

describe('field readers', () => {
  const record = { text: 'a', number: 3, nan: Number.NaN, flag: true, list: ['x', 1, 'y'] };
  it.each<[string, unknown, unknown]>([
    ['text of a text field', textField(record, 'text'), 'a'],
    ['text of a number field counts as missing', textField(record, 'number', '—'), '—'],
    ['a built-in member is no field', textField(record, 'constructor'), ''],
    ['a finite number', numberField(record, 'number'), 3],
    ['NaN counts as missing', numberField(record, 'nan', 7), 7],
    ['a boolean', booleanField(record, 'flag'), true],
    ['text is no boolean', booleanField(record, 'text', false), false],
    ['only the texts of a list', textListField(record, 'list'), ['x', 'y']],
  ])('%s', (_case, actual, expected) => {
    expect(actual).toEqual(expected);
  });
});
