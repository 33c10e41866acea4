import type { KeyboardEvent } from 'react';

// The console keeps its fields out of <form> elements: in the desktop program's engine
// every control a form ever held stayed in memory for as long as the page, so each visit
// to a view with a form, and each session window, added to the web process for the day.
const notTyped = new Set(['button', 'checkbox', 'color', 'file', 'image', 'radio', 'range', 'reset', 'submit']);

/**
 * A keydown handler for a group of fields: Enter in one of its one-line fields does
 * `submit`, as a form's implicit submission would; never while an input method composes.
 */
export function enterSubmits(submit: () => void): (event: KeyboardEvent<HTMLElement>) => void {
  return (event) => {
    const field = event.target;
    if (event.key !== 'Enter' || event.nativeEvent.isComposing || event.defaultPrevented) return;
    if (!(field instanceof HTMLInputElement) || notTyped.has(field.type)) return;
    event.preventDefault();
    submit();
  };
}
