import { CheckLine } from '../ui';

/** Check boxes, each on a line of its own, held by the page alone. */
export function CheckLines({ items }: { items: readonly (readonly [label: string, initial: boolean])[] }): JSX.Element {
  return (
    <>
      {items.map(([label, initial]) => (
        <CheckLine key={label} label={label} defaultChecked={initial} />
      ))}
    </>
  );
}
