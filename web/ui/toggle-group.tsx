import type { ReactNode } from 'react';

export interface ToggleOption<K extends string> {
  key: K;
  label: ReactNode;
  /** A tooltip, for options whose label is short or only an icon. */
  title?: string;
}

export interface ToggleGroupProps<K extends string> {
  /** The group's accessible name. */
  label: string;
  options: readonly ToggleOption<K>[];
  /** The pressed option; a list where several may be pressed at once (a filter). */
  value: K | readonly K[];
  /** Called with the clicked option's key. */
  onChange: (key: K) => void;
}

/** A joined row of buttons (aria-pressed): one pressed, or any number when `value` is a list. */
export function ToggleGroup<K extends string>({ label, options, value, onChange }: ToggleGroupProps<K>): JSX.Element {
  return (
    <div className="toggle-group" role="group" aria-label={label}>
      {options.map((o) => (
        <button
          key={o.key}
          type="button"
          title={o.title}
          aria-pressed={typeof value === 'string' ? o.key === value : value.includes(o.key)}
          onClick={() => onChange(o.key)}
        >
          {o.label}
        </button>
      ))}
    </div>
  );
}
