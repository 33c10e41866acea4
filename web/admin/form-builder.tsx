import { Icon } from '../icons';
import { useUndoableRemove } from '../ui';
import { addField, editField, formFieldTypes, isFormFieldType, moveField, type FormField } from './form-fields';

type Fields = readonly FormField[];

export interface FormBuilderProps {
  fields: Fields;
  /** Applies a change to the latest list of fields. */
  onChange: (change: (fields: Fields) => Fields) => void;
}

const moves = [
  ['Up', '↑', -1],
  ['Down', '↓', 1],
] as const;

const fieldKey = (f: FormField): string => f.id;

/** The customer details form builder: one row per field, reordered and removed in place (with Undo). */
export function FormBuilder({ fields, onChange }: FormBuilderProps): JSX.Element {
  const remove = useUndoableRemove(onChange, fieldKey);
  return (
    <section className="panel">
      <h3>Customer Details form builder</h3>
      <p className="muted">
        Fields the customer fills before joining the queue (text / paragraph / choice). Reorder or remove.
      </p>
      {fields.map((f, i) => (
        <div key={f.id} className="cond-row" data-row="">
          <input
            type="text"
            aria-label={`Label of field ${i + 1}`}
            className="min-w-220"
            value={f.label}
            onChange={(e) => onChange((list) => editField(list, f.id, { label: e.target.value }))}
          />
          <select
            className="select"
            aria-label={`Type of field ${i + 1}`}
            value={f.type}
            onChange={(e) => {
              const type = e.target.value;
              if (isFormFieldType(type)) onChange((list) => editField(list, f.id, { type }));
            }}
          >
            {formFieldTypes.map((t) => (
              <option key={t} value={t}>
                {t}
              </option>
            ))}
          </select>
          {moves.map(([name, arrow, step]) => (
            <button
              key={name}
              type="button"
              className="btn secondary icon-btn"
              title={name}
              aria-label={name}
              onClick={() => onChange((list) => moveField(list, i, step))}
            >
              {arrow}
            </button>
          ))}
          <button
            type="button"
            className="btn secondary icon-btn"
            title="Remove"
            aria-label="Remove"
            onClick={(e) => remove(f, i, `Field "${f.label}"`, e.currentTarget)}
          >
            <Icon name="trash" size={14} aria-hidden="true" />
          </button>
        </div>
      ))}
      <button
        type="button"
        className="btn secondary"
        data-main-action=""
        onClick={() => {
          const now = Date.now();
          onChange((list) => addField(list, now));
        }}
      >
        <Icon name="plus" size={15} aria-hidden="true" /> Add field
      </button>
    </section>
  );
}
