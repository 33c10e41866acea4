import { useEffect, useRef, type KeyboardEvent, type MouseEvent, type ReactNode, type RefObject } from 'react';
import { focusSpot, focusablesIn, spotOf } from '../ui/focus-spot';

export interface ModalProps {
  onClose: () => void;
  wide?: boolean;
  className?: string;
  /** The dialog's accessible name. */
  label?: string;
  /**
   * Whether Escape closes the dialog like its Cancel (default), and whether opening it
   * focuses its first field (default) rather than the panel. A window whose closing ends
   * something, such as a remote session, turns both off.
   */
  escapeCloses?: boolean;
  children?: ReactNode;
}

const fieldSelector = 'input:not([disabled]):not([type="hidden"]), select:not([disabled]), textarea:not([disabled])';

/** Keeps Tab and Shift+Tab inside the panel, wrapping at either end. */
function keepTabInside(e: KeyboardEvent<HTMLDivElement>): void {
  if (e.key !== 'Tab') return;
  const items = focusablesIn(e.currentTarget);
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

// The element that last had the focus: a button disabled while its request ran (a
// session being opened) has lost it by the time the dialog opens, and still opened it.
let lastFocused: Element | null = null;
if (typeof document !== 'undefined') document.addEventListener('focusin', (e) => (lastFocused = e.target as Element));

/**
 * Moves the focus into the panel when it opens (to an element marked `data-autofocus`,
 * else the first field unless `toField` is off, else the panel) and, when it closes,
 * gives it back to the element that opened it or, once that cannot take it (gone or
 * disabled), to the same control in the row now in its place.
 */
function useFocusInside(panel: RefObject<HTMLDivElement>, toField: boolean): void {
  useEffect(() => {
    const active = document.activeElement;
    const opener = (active === document.body ? lastFocused : active) as HTMLElement | null;
    const spot = spotOf(opener);
    const el = panel.current;
    if (el)
      (
        (el.querySelector('[data-autofocus]') ??
          (toField ? el.querySelector(fieldSelector) : null) ??
          el) as HTMLElement
      ).focus();
    return () => {
      if (opener?.isConnected && !opener.matches(':disabled')) opener.focus();
      else if (spot) focusSpot(spot);
    };
  }, [panel, toField]);
}

/**
 * The one modal block: a backdrop over the whole window holding a panel. A click on the
 * backdrop itself calls `onClose`; clicks inside the panel never do, and neither does a
 * press that starts inside (selecting text in a field) and is released over the backdrop.
 * The focus moves in when it opens, Tab stays inside, Escape closes it (unless
 * `escapeCloses` is off) and the focus returns on close.
 */
export function Modal({ onClose, wide, className, label, escapeCloses = true, children }: ModalProps): JSX.Element {
  const pressedInside = useRef(false);
  const panel = useRef<HTMLDivElement>(null);
  useFocusInside(panel, escapeCloses);
  const onKeyDown = (e: KeyboardEvent<HTMLDivElement>): void => {
    if (e.key === 'Escape' && escapeCloses && !e.defaultPrevented) {
      e.preventDefault();
      e.stopPropagation();
      onClose();
      return;
    }
    keepTabInside(e);
  };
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
        tabIndex={-1}
        onKeyDown={onKeyDown}
      >
        {children}
      </div>
    </div>
  );
}
