import type { KeyboardEvent } from 'react';

/** A key handler that runs `action` on Enter or Space pressed on the element itself (not on a control inside it). */
export function activateOnKey(action: () => void): (e: KeyboardEvent<HTMLElement>) => void {
  return (e) => {
    if (e.target === e.currentTarget && (e.key === 'Enter' || e.key === ' ')) {
      e.preventDefault();
      action();
    }
  };
}
