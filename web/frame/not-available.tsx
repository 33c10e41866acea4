/** Stands in for a section whose view is not part of this build yet. */
export function NotAvailable(): JSX.Element {
  return <p className="muted">Not available in this build.</p>;
}
