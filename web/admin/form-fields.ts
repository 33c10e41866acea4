export type FormFieldType = 'text' | 'paragraph' | 'choice';

/** A field the customer fills in before joining the support queue. */
export interface FormField {
  id: string;
  label: string;
  type: FormFieldType;
}

export const formFieldTypes: readonly FormFieldType[] = ['text', 'paragraph', 'choice'];

export const initialFormFields: readonly FormField[] = Object.freeze([
  { id: 'f1', label: 'Full name', type: 'text' },
  { id: 'f2', label: 'Describe the issue', type: 'paragraph' },
  { id: 'f3', label: 'Department', type: 'choice' },
]);

/** Swaps the field at `index` with its neighbour `step` (−1 or +1) away; past either end, nothing changes. */
export function moveField(fields: readonly FormField[], index: number, step: -1 | 1): readonly FormField[] {
  const target = index + step;
  if (!(index in fields && target in fields)) return fields;
  const next = [...fields];
  [next[index], next[target]] = [next[target], next[index]];
  return next;
}

/** Changes only the field with that id. */
export function editField(
  fields: readonly FormField[],
  id: string,
  change: Partial<Omit<FormField, 'id'>>,
): readonly FormField[] {
  return fields.map((f) => (f.id === id ? { ...f, ...change } : f));
}

/**
 * "f" followed by the time in milliseconds; when that id is taken (two fields added in
 * the same millisecond), the next free number after it.
 */
export function newFieldId(fields: readonly FormField[], nowMs: number): string {
  const taken = new Set(fields.map((f) => f.id));
  let n = Math.trunc(nowMs);
  while (taken.has(`f${n}`)) n++;
  return `f${n}`;
}

export function addField(fields: readonly FormField[], nowMs: number): readonly FormField[] {
  return [...fields, { id: newFieldId(fields, nowMs), label: 'New field', type: 'text' }];
}

export function isFormFieldType(value: string): value is FormFieldType {
  return (formFieldTypes as readonly string[]).includes(value);
}
