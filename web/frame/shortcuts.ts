/** What a console-wide shortcut asks for. */
export type ShortcutAction =
  | { kind: 'section'; index: number }
  | { kind: 'search' }
  | { kind: 'help' }
  | { kind: 'undo' };

/** The parts of a key press that decide a shortcut. */
export interface KeyPress {
  key: string;
  /** The physical key ("Digit1"): Alt with a digit gives other characters on some layouts. */
  code: string;
  altKey: boolean;
  ctrlKey: boolean;
  metaKey: boolean;
  shiftKey: boolean;
}

/** The list the shortcuts dialog shows, in its order. */
export const shortcutList: readonly { keys: string; what: string }[] = [
  { keys: 'Alt+1 … Alt+9, Alt+0', what: 'Go to a section, in rail order (Alt+1 Access … Alt+0 Options)' },
  { keys: 'Ctrl+F or /', what: "Focus the section's search or filter field" },
  { keys: 'Escape', what: 'Clear a search field; close a dialog (Cancel)' },
  { keys: 'Enter', what: 'Save the invitation editor from a one-line field' },
  { keys: 'Ctrl+Z', what: 'Undo the removal the notice offers to undo' },
  { keys: '↑ ↓, Enter or Space', what: 'Move between History rows and select one' },
  { keys: '? or F1', what: 'Show this list' },
  { keys: 'Ctrl+Q', what: 'Quit (desktop program)' },
  { keys: 'Ctrl+plus, Ctrl+minus, Ctrl+0', what: 'Zoom in, out, back to 100% (desktop program)' },
  { keys: 'F11', what: 'Full screen on and off (desktop program)' },
];

function digitOf(press: KeyPress): number | null {
  const m = /^Digit([0-9])$/.exec(press.code) ?? /^([0-9])$/.exec(press.key);
  return m ? Number(m[1]) : null;
}

/**
 * The console-wide shortcut a key press means, or null. `typing` tells whether the focus is
 * in a field that takes text, where "/", "?" and Ctrl+Z keep their ordinary meaning.
 */
export function shortcutFor(press: KeyPress, typing: boolean): ShortcutAction | null {
  const { key, altKey, ctrlKey, metaKey, shiftKey } = press;
  if (metaKey) return null;
  if (key === 'F1' && !altKey && !ctrlKey) return { kind: 'help' };
  if (altKey && !ctrlKey && !shiftKey) {
    const digit = digitOf(press);
    return digit === null ? null : { kind: 'section', index: digit === 0 ? 9 : digit - 1 };
  }
  if (altKey) return null;
  if (ctrlKey) {
    if (shiftKey) return null;
    if (key === 'f' || key === 'F') return { kind: 'search' };
    if ((key === 'z' || key === 'Z') && !typing) return { kind: 'undo' };
    return null;
  }
  if (typing) return null;
  if (key === '/') return { kind: 'search' };
  if (key === '?') return { kind: 'help' };
  return null;
}

const textInputTypes = new Set(['', 'text', 'search', 'email', 'url', 'tel', 'password', 'number']);

/** Whether an element takes typed text: a text-like input, a text area, a drop-down or editable content. */
export function takesText(el: Element | null): boolean {
  if (!el) return false;
  const tag = el.tagName;
  if (tag === 'TEXTAREA' || tag === 'SELECT') return true;
  if (tag === 'INPUT') return textInputTypes.has((el.getAttribute('type') ?? '').toLowerCase());
  return (el as HTMLElement).isContentEditable === true;
}
