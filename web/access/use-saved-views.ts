import { useCallback, useRef, useState } from 'react';
import { readStored, showNotice, useUndoableRemove, writeStored } from '../ui';
import type { ListChoices } from './remembered';
import { parseSavedViews, renamedView, savedViewsText, viewsStorageKey, withView, type SavedView } from './saved-views';

export interface SavedViews {
  views: readonly SavedView[];
  save: (name: string, choices: ListChoices) => void;
  rename: (from: string, to: string) => boolean;
  /** Removes a view at once; the notice's Undo puts it back. */
  remove: (view: SavedView, index: number, control: Element | null) => void;
}

const nameOf = (view: SavedView): string => view.name;

/** The saved views, stored as soon as they change, so that they survive a restart. */
export function useSavedViews(): SavedViews {
  const [views, setViews] = useState<readonly SavedView[]>(() => parseSavedViews(readStored(viewsStorageKey)));
  const latest = useRef(views);
  const apply = useCallback((change: (list: readonly SavedView[]) => readonly SavedView[]) => {
    const next = change(latest.current);
    latest.current = next;
    setViews(next);
    writeStored(viewsStorageKey, savedViewsText(next));
  }, []);
  const remove = useUndoableRemove(apply, nameOf);
  return {
    views,
    save: (name, choices) => apply((list) => withView(list, { ...choices, name })),
    rename: (from, to) => {
      const next = renamedView(latest.current, from, to);
      if (next) apply(() => next);
      else showNotice(`A view named ${to} exists already`);
      return next !== null;
    },
    remove: (view, index, control) => remove(view, index, `View ${view.name}`, control),
  };
}
