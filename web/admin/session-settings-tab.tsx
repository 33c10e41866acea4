import type { ReactNode } from 'react';

const endOfSessionActions = [
  { label: 'Collect technician comments', checked: true },
  { label: 'Open a webpage for the customer', checked: false },
  { label: 'Require queue authentication password', checked: true },
];

/**
 * The end-of-session actions and the form builder (`children`). The boxes and the
 * disclaimer are read by nothing: they keep what is done only while the sub-tab is shown.
 */
export function SessionSettingsTab({ children }: { children: ReactNode }): JSX.Element {
  return (
    <>
      <section className="panel">
        <h3>End-of-session actions</h3>
        {endOfSessionActions.map((a) => (
          <div key={a.label}>
            <label className="check">
              <input type="checkbox" defaultChecked={a.checked} /> {a.label}
            </label>
          </div>
        ))}
        <h4>Disclaimer text</h4>
        <textarea
          aria-label="Disclaimer text"
          rows={3}
          style={{ width: '100%', boxSizing: 'border-box' }}
          defaultValue="By continuing you consent to a remote support session on this device."
        />
      </section>
      {children}
    </>
  );
}
