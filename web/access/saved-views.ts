import { isRecord } from '../api';
import { parseColumns, parseGroup, parseLayout, parseSort, sortText, type ListChoices } from './remembered';

/** A view the technician saved under a name: the list's choices as they were. */
export interface SavedView extends ListChoices {
  readonly name: string;
}

/** Local-storage key of the saved views, kept across restarts. */
export const viewsStorageKey = 'rookvale_access_views';

/**
 * The saved views of stored text: each record with a name, its parts read as the remembered
 * settings are (an unknown part takes its default); a name seen before, or anything
 * unreadable, is left out.
 */
export function parseSavedViews(raw: string | null): SavedView[] {
  let data: unknown;
  try {
    data = JSON.parse(raw ?? '[]');
  } catch {
    return [];
  }
  if (!Array.isArray(data)) return [];
  const names = new Set<string>();
  return data.flatMap((v: unknown): SavedView[] => {
    if (!isRecord(v) || typeof v.name !== 'string' || v.name.trim() === '' || names.has(v.name)) return [];
    names.add(v.name);
    return [
      {
        name: v.name,
        query: typeof v.query === 'string' ? v.query : '',
        group: parseGroup(v.group),
        sort: parseSort(typeof v.sort === 'string' ? v.sort : null),
        layout: parseLayout(v.layout),
        columns: parseColumns(v.columns),
      },
    ];
  });
}

export function savedViewsText(views: readonly SavedView[]): string {
  return JSON.stringify(views.map((v) => ({ ...v, sort: sortText(v.sort), columns: v.columns.join(',') })));
}

/** The views with `view` saved: in place of one of the same name, else at the end. */
export function withView(views: readonly SavedView[], view: SavedView): SavedView[] {
  const at = views.findIndex((v) => v.name === view.name);
  return at < 0 ? [...views, view] : views.map((v, i) => (i === at ? view : v));
}

/** The views with one renamed; null when another view has the name already. */
export function renamedView(views: readonly SavedView[], from: string, to: string): SavedView[] | null {
  if (from !== to && views.some((v) => v.name === to)) return null;
  return views.map((v) => (v.name === from ? { ...v, name: to } : v));
}
