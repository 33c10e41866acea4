import { useRef, type CSSProperties, type MouseEvent, type ReactNode } from 'react';

export interface ModalProps {
  onClose: () => void;
  wide?: boolean;
  className?: string;
  /** The dialog's accessible name. */
  label?: string;
  /** Inline adjustments of the panel, such as a view's full-size mode. */
  style?: CSSProperties;
  children?: ReactNode;
}

/**
 * The one modal block: a backdrop over the whole window holding a panel. A click on the
 * backdrop itself calls `onClose`; clicks inside the panel never do, and neither does a
 * press that starts inside (selecting text in a field) and is released over the backdrop.
 */
export function Modal({ onClose, wide, className, label, style, children }: ModalProps): JSX.Element {
  const pressedInside = useRef(false);
  const onMouseDown = (e: MouseEvent<HTMLDivElement>): void => {
    pressedInside.current = e.target !== e.currentTarget;
  };
  const onClick = (e: MouseEvent<HTMLDivElement>): void => {
    if (e.target === e.currentTarget && !pressedInside.current) onClose();
    pressedInside.current = false;
  };
  const classes = ['modal', wide ? 'wide' : '', className ?? ''].filter(Boolean).join(' ');
  return (
    <div className="modal-backdrop" onMouseDown={onMouseDown} onClick={onClick}>
      <div className={classes} role="dialog" aria-modal="true" aria-label={label} style={style}>
        {children}
      </div>
    </div>
  );
}
