import type { ReactNode } from 'react';

export interface DialogHeaderProps {
  title: ReactNode;
  onCancel: () => void;
  /** Controls shown between the spacer and Cancel. */
  children?: ReactNode;
}

/** A dialog's header row: its title, a spacer, any extra controls and "Cancel". */
export function DialogHeader({ title, onCancel, children }: DialogHeaderProps): JSX.Element {
  return (
    <header className="modal-head">
      <h3>{title}</h3>
      <span className="spacer" />
      {children}
      <button type="button" className="btn secondary" onClick={onCancel}>
        Cancel
      </button>
    </header>
  );
}
