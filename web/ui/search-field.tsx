export interface SearchFieldProps {
  /** The field's accessible name. */
  label: string;
  placeholder: string;
  value: string;
  onChange: (value: string) => void;
  /** The id of a `datalist` of completions. */
  list?: string;
}

/**
 * A search box that narrows a list as the technician types. Escape clears it (and goes no
 * further, so a dialog around it stays open); Ctrl+F and "/" find it by `data-search`.
 */
export function SearchField({ label, placeholder, value, onChange, list }: SearchFieldProps): JSX.Element {
  return (
    <input
      type="search"
      data-search=""
      aria-label={label}
      placeholder={placeholder}
      size={placeholder.length}
      value={value}
      list={list}
      onChange={(e) => onChange(e.target.value)}
      onKeyDown={(e) => {
        if (e.key !== 'Escape' || value === '') return;
        e.preventDefault();
        e.stopPropagation();
        onChange('');
      }}
    />
  );
}
