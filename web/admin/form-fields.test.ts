import { describe, expect, it } from 'vitest';
import { addField, editField, initialFormFields, isFormFieldType, moveField, newFieldId } from './form-fields';

const ids = (fields: readonly { id: string }[]): string[] => fields.map((f) => f.id);

describe('moveField', () => {
  it.each<[number, -1 | 1, string[]]>([
    [0, -1, ['f1', 'f2', 'f3']],
    [2, 1, ['f1', 'f2', 'f3']],
    [0, 1, ['f2', 'f1', 'f3']],
    [2, -1, ['f1', 'f3', 'f2']],
    [1, -1, ['f2', 'f1', 'f3']],
    [1, 1, ['f1', 'f3', 'f2']],
    [5, -1, ['f1', 'f2', 'f3']],
    [-1, 1, ['f1', 'f2', 'f3']],
  ])('field %d moved by %d gives %j', (index, step, expected) => {
    expect(ids(moveField(initialFormFields, index, step))).toEqual(expected);
  });
});

describe('editing the list', () => {
  it('adds a new text field, also to an empty list', () => {
    expect(addField([], 1000)).toEqual([{ id: 'f1000', label: 'New field', type: 'text' }]);
  });

  it('edits only the field with that id', () => {
    const fields = editField(initialFormFields, 'f2', { label: 'Problem', type: 'text' });
    expect(fields[1]).toEqual({ id: 'f2', label: 'Problem', type: 'text' });
    expect(fields[0]).toBe(initialFormFields[0]);
    expect(fields[2]).toBe(initialFormFields[2]);
  });

  it.each([
    ['a free millisecond', [], 1700000000000, 'f1700000000000'],
    ['a second add in the same millisecond', ['f1700000000000'], 1700000000000, 'f1700000000001'],
    ['a third', ['f1700000000000', 'f1700000000001'], 1700000000000, 'f1700000000002'],
    ['a clash with an initial id', ['f1', 'f2', 'f3'], 1, 'f4'],
  ])('a new id in %s', (_case, taken, now, id) => {
    expect(
      newFieldId(
        taken.map((t) => ({ id: t, label: '', type: 'text' })),
        now,
      ),
    ).toBe(id);
  });

  it('gives two fields added in the same millisecond different ids', () => {
    const fields = addField(addField(initialFormFields, 42), 42);
    expect(new Set(ids(fields)).size).toBe(5);
  });

  it.each([
    ['text', true],
    ['paragraph', true],
    ['choice', true],
    ['Choice', false],
    ['', false],
  ])('%j is a field type: %s', (value, expected) => {
    expect(isFormFieldType(value)).toBe(expected);
  });
});
