/** Check boxes, each in its `check` label on a line of its own, held by the page alone. */
export function CheckLines({ items }: { items: readonly (readonly [label: string, initial: boolean])[] }): JSX.Element {
  return (
    <>
      {items.map(([label, initial]) => (
        <div key={label}>
          <label className="check">
            <input type="checkbox" defaultChecked={initial} /> {label}
          </label>
        </div>
      ))}
    </>
  );
}
