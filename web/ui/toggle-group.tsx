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
  value: K;
  onChange: (key: K) => void;
}

/** A joined row of buttons of which one is pressed (aria-pressed). */
export function ToggleGroup<K extends string>({ label, options, value, onChange }: ToggleGroupProps<K>): JSX.Element {
  return (
    <div className="toggle-group" role="group" aria-label={label}>
      {options.map((o) => (
        <button key={o.key} type="button" title={o.title} aria-pressed={o.key === value} onClick={() => onChange(o.key)}>
          {o.label}
        </button>
      ))}
    </div>
  );
}
