/** What a console-wide shortcut asks for: a section by its place on the rail (0 to 9), or a named action. */
export type ShortcutAction = number | 'search' | 'help' | 'undo' | 'palette';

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

/** The list the shortcuts dialog shows: keys, then what they do. */
export const shortcutList: readonly (readonly [string, string])[] = [
  ['Ctrl+K', 'Command palette'],
  ['Alt+1 … Alt+0', 'Section, in rail order'],
  ['Ctrl+F, /', 'Search field'],
  ['Escape', 'Clear search; close dialog'],
  ['Ctrl+Z', 'Undo removal'],
  ['↑ ↓ Enter', 'History rows'],
  ['?, F1', 'This list'],
  ['Ctrl+Q', 'Quit (desktop)'],
  ['Ctrl+plus, minus, 0', 'Zoom (desktop)'],
  ['F11', 'Full screen (desktop)'],
  ['Space, Shift+click', 'Tick an endpoint; a range (Access)'],
  ['Ctrl+A, Escape', 'Tick every endpoint shown; none'],
  // The search of the endpoint lists (Access, Toolboxes) understands fields; anything else
  // is plain text.
  ['status:online|idle  tag:  os:  user:  ip:  id:', 'Endpoint search by field (status, tag whole)'],
  ['cpu>80  mem>=50  sessions>0', 'Endpoint search by number'],
  ['-tag:lab  os:"Windows 11"', 'Leave out; a value with blanks'],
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
  if (key === 'F1' && !altKey && !ctrlKey) return 'help';
  if (altKey && !ctrlKey && !shiftKey) {
    const digit = digitOf(press);
    return digit === null ? null : (digit + 9) % 10;
  }
  if (altKey) return null;
  if (ctrlKey) {
    if (shiftKey) return null;
    if (key === 'f' || key === 'F') return 'search';
    if (key === 'k' || key === 'K') return 'palette';
    if ((key === 'z' || key === 'Z') && !typing) return 'undo';
    return null;
  }
  if (typing) return null;
  if (key === '/') return 'search';
  if (key === '?') return 'help';
  return null;
}

/** Whether an element takes typed text: a text-like input, a text area, a drop-down or editable content. */
export function takesText(el: Element | null): boolean {
  return !!el?.matches(
    'input:not([type=checkbox],[type=radio],[type=range],[type=button],[type=submit]),textarea,select,[contenteditable]',
  );
}
