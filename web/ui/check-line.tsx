export interface CheckLineProps {
  label: string;
  checked?: boolean;
  defaultChecked?: boolean;
  onChange?: () => void;
}

/** A check box in its `check` label, on a line of its own. */
export function CheckLine({ label, ...input }: CheckLineProps): JSX.Element {
  return (
    <div>
      <label className="check">
        <input type="checkbox" {...input} /> {label}
      </label>
    </div>
  );
}
