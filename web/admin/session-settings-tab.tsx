import type { ReactNode } from 'react';
import { CheckLines } from './check-lines';

const endOfSessionActions = [
  ['Collect technician comments', true],
  ['Open a webpage for the customer', false],
  ['Require queue authentication password', true],
] as const;

/**
 * The end-of-session actions and the form builder (`children`). The boxes and the
 * disclaimer are read by nothing: they keep what is done only while the sub-tab is shown.
 */
export function SessionSettingsTab({ children }: { children: ReactNode }): JSX.Element {
  return (
    <>
      <section className="panel">
        <h3>End-of-session actions</h3>
        <CheckLines items={endOfSessionActions} />
        <h4>Disclaimer text</h4>
        <textarea
          aria-label="Disclaimer text"
          rows={3}
          className="full-width"
          defaultValue="By continuing you consent to a remote support session on this device."
        />
      </section>
      {children}
    </>
  );
}
