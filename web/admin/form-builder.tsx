import { Icon } from '../icons';
import { formFieldTypes, isFormFieldType, type FormField } from './form-fields';

export interface FormBuilderProps {
  fields: readonly FormField[];
  onLabel: (id: string, label: string) => void;
  onType: (id: string, type: FormField['type']) => void;
  onMove: (index: number, step: -1 | 1) => void;
  onRemove: (id: string) => void;
  onAdd: () => void;
}

const moves = [
  ['Up', '↑', -1],
  ['Down', '↓', 1],
] as const;

/** The customer details form builder: one row per field, reordered and removed in place. */
export function FormBuilder({ fields, onLabel, onType, onMove, onRemove, onAdd }: FormBuilderProps): JSX.Element {
  return (
    <section className="panel">
      <h3>Customer Details form builder</h3>
      <p className="muted">Fields the customer fills before joining the queue (text / paragraph / choice). Reorder or remove.</p>
      {fields.map((f, i) => (
        <div key={f.id} className="cond-row">
          <input
            type="text"
            aria-label={`Label of field ${i + 1}`}
            style={{ minWidth: 220 }}
            value={f.label}
            onChange={(e) => onLabel(f.id, e.target.value)}
          />
          <select
            className="select"
            aria-label={`Type of field ${i + 1}`}
            value={f.type}
            onChange={(e) => {
              if (isFormFieldType(e.target.value)) onType(f.id, e.target.value);
            }}
          >
            {formFieldTypes.map((t) => (
              <option key={t} value={t}>
                {t}
              </option>
            ))}
          </select>
          {moves.map(([name, arrow, step]) => (
            <button key={name} type="button" className="btn secondary icon-btn" title={name} aria-label={name} onClick={() => onMove(i, step)}>
              {arrow}
            </button>
          ))}
          <button type="button" className="btn secondary icon-btn" title="Remove" aria-label="Remove" onClick={() => onRemove(f.id)}>
            <Icon name="trash" size={14} aria-hidden="true" />
          </button>
        </div>
      ))}
      <button type="button" className="btn secondary" onClick={onAdd}>
        <Icon name="plus" size={15} aria-hidden="true" /> Add field
      </button>
    </section>
  );
}
