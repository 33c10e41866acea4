import { useEffect, useRef, useSyncExternalStore } from 'react';

export interface NoticeAction {
  label: string;
  run: () => void;
}

export interface Notice {
  /** Counts the notices shown, so a new one restarts its time even with the same text. */
  id: number;
  text: string;
  action?: NoticeAction;
}

/** How long a notice stays, in milliseconds. */
export const noticeMs = 8000;

let current: Notice | null = null;
let shown = 0;
const listeners = new Set<() => void>();

function set(next: Notice | null): void {
  current = next;
  listeners.forEach((notify) => notify());
}

/** Shows one notice in the console's notice area, in place of any before it. */
export function showNotice(text: string, action?: NoticeAction): void {
  shown += 1;
  set({ id: shown, text, action });
}

export function clearNotice(): void {
  if (current) set(null);
}

/** Runs the shown notice's action (Undo) and closes it; false when it has none. */
export function runNoticeAction(): boolean {
  const action = current?.action;
  if (!action) return false;
  set(null);
  action.run();
  return true;
}

function subscribe(onChange: () => void): () => void {
  listeners.add(onChange);
  return () => {
    listeners.delete(onChange);
  };
}

export function useNotice(): Notice | null {
  return useSyncExternalStore(
    subscribe,
    () => current,
    () => current,
  );
}

/**
 * The console's one notice area, a polite live region: the latest notice with its action.
 * A notice leaves after its time, but not while the focus is on it.
 */
export function NoticeArea(): JSX.Element {
  const notice = useNotice();
  const area = useRef<HTMLDivElement>(null);
  useEffect(() => {
    if (!notice) return;
    let timer = 0;
    const expire = (): void => {
      if (area.current?.contains(document.activeElement)) timer = window.setTimeout(expire, 1000);
      else if (current?.id === notice.id) set(null);
    };
    timer = window.setTimeout(expire, noticeMs);
    return () => window.clearTimeout(timer);
  }, [notice]);
  return (
    <div ref={area} className="notice-area" role="status" aria-live="polite">
      {notice && (
        // A fresh element per notice, so the same text shown again is announced again.
        <span key={notice.id}>
          {notice.text}
          {notice.action && (
            <>
              {' · '}
              <button type="button" className="notice-action" onClick={runNoticeAction}>
                {notice.action.label}
              </button>
            </>
          )}
        </span>
      )}
    </div>
  );
}
