import {
  useEffect,
  useRef,
  type CSSProperties,
  type KeyboardEvent,
  type MouseEvent,
  type ReactNode,
  type RefObject,
} from 'react';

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

const focusable =
  'a[href], button:not([disabled]), input:not([disabled]), select:not([disabled]), textarea:not([disabled]), [tabindex]:not([tabindex="-1"])';

/** The panel's focusable elements, in the Tab order of the document. */
function focusableIn(panel: HTMLElement): HTMLElement[] {
  return Array.from(panel.querySelectorAll<HTMLElement>(focusable));
}

/** Keeps Tab and Shift+Tab inside the panel, wrapping at either end. */
function keepTabInside(e: KeyboardEvent<HTMLDivElement>): void {
  if (e.key !== 'Tab') return;
  const items = focusableIn(e.currentTarget);
  if (items.length === 0) {
    e.preventDefault();
    return;
  }
  const first = items[0];
  const last = items[items.length - 1];
  const active = document.activeElement;
  if (e.shiftKey && (active === first || active === e.currentTarget)) {
    e.preventDefault();
    last.focus();
  } else if (!e.shiftKey && active === last) {
    e.preventDefault();
    first.focus();
  }
}

/**
 * Moves the focus into the panel when it opens (to an element marked `data-autofocus`, or
 * the panel itself) and gives it back to the element that had it when the panel closes.
 */
function useFocusInside(panel: RefObject<HTMLDivElement>): void {
  useEffect(() => {
    const opener = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    const el = panel.current;
    if (el) (el.querySelector<HTMLElement>('[data-autofocus]') ?? el).focus();
    return () => {
      if (opener?.isConnected) opener.focus();
    };
  }, [panel]);
}

/**
 * The one modal block: a backdrop over the whole window holding a panel. A click on the
 * backdrop itself calls `onClose`; clicks inside the panel never do, and neither does a
 * press that starts inside (selecting text in a field) and is released over the backdrop.
 * The focus moves in when it opens, Tab stays inside, and the focus returns on close.
 */
export function Modal({ onClose, wide, className, label, style, children }: ModalProps): JSX.Element {
  const pressedInside = useRef(false);
  const panel = useRef<HTMLDivElement>(null);
  useFocusInside(panel);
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
      <div
        ref={panel}
        className={classes}
        role="dialog"
        aria-modal="true"
        aria-label={label}
        style={style}
        tabIndex={-1}
        onKeyDown={keepTabInside}
      >
        {children}
      </div>
    </div>
  );
}
