import { useId, useMemo } from 'react';
import { completeQuery } from './endpoint-query';
import type { FleetEntry } from './fleet';
import { SearchField, type SearchFieldProps } from './search-field';

/**
 * The search box of an endpoint list, with completions of the field keys and of their
 * values (with how many endpoints have each) as the technician types: the engine's own
 * suggestion list, reachable with the arrow keys and announced as the field's options.
 */
export function QueryField({
  entries,
  ...field
}: Omit<SearchFieldProps, 'list'> & { entries: readonly FleetEntry[] }): JSX.Element {
  const id = useId();
  const options = useMemo(() => completeQuery(entries, field.value), [entries, field.value]);
  return (
    <>
      <SearchField {...field} list={id} />
      <datalist id={id}>
        {options.map((o) => (
          <option key={o.query} value={o.query} label={o.count === undefined ? o.label : `${o.label} · ${o.count}`} />
        ))}
      </datalist>
    </>
  );
}
