import { useEffect, useRef } from 'react';
import { runNoticeAction } from '../ui';
import { shortcutFor, takesText } from './shortcuts';

export interface ShortcutHandlers {
  /** The section keys in rail order. */
  keys: readonly string[];
  onSection: (key: string) => void;
  onHelp: () => void;
  onPalette: () => void;
  /** The element holding the selected section's view. */
  panel: () => HTMLElement | null;
}

/**
 * The console-wide keys, heard on the document so that they work wherever the focus is,
 * the page body included. They stay out of the way of an open dialog, which has keys of its own.
 */
export function useShortcuts(handlers: ShortcutHandlers): void {
  const latest = useRef(handlers);
  latest.current = handlers;
  useEffect(() => {
    const onKeyDown = (e: KeyboardEvent): void => {
      if (e.defaultPrevented || document.querySelector('[role="dialog"][aria-modal="true"]')) return;
      const action = shortcutFor(e, takesText(document.activeElement));
      if (action === null) return;
      const { keys, onSection, onHelp, onPalette, panel } = latest.current;
      if (typeof action === 'number') {
        const key = keys[action];
        if (key === undefined) return;
        e.preventDefault();
        onSection(key);
      } else if (action === 'help' || action === 'palette') {
        e.preventDefault();
        (action === 'help' ? onHelp : onPalette)();
      } else if (action === 'search') {
        const field = panel()?.querySelector<HTMLInputElement>('[data-search]');
        if (!field) return;
        e.preventDefault();
        field.focus();
        field.select();
      } else if (runNoticeAction()) {
        e.preventDefault();
      }
    };
    document.addEventListener('keydown', onKeyDown);
    return () => document.removeEventListener('keydown', onKeyDown);
  }, []);
}
