import { useState } from 'react';
import { Icon } from '../icons';
import { TextSubmitForm } from '../ui';
import type { SavedView } from './saved-views';
import type { SavedViews } from './use-saved-views';

export interface SavedViewListProps {
  saved: SavedViews;
  /** How many endpoints each view shows now, in the order of the views. */
  counts: readonly number[];
  onOpen: (view: SavedView) => void;
  /** Saves the list as it is now under the name. */
  onSave: (name: string) => void;
}

// The name field takes the focus when it opens.
const focusField = (el: HTMLElement | null): void => el?.querySelector('input')?.focus();

/** The technician's saved views under the saved filters: open, rename, delete, and "Save view". */
export function SavedViewList({ saved, counts, onOpen, onSave }: SavedViewListProps): JSX.Element {
  // The name being edited: '' for a new view, a view's name while renaming it.
  const [editing, setEditing] = useState<string | null>(null);
  const nameForm = (key: string, label: string, submit: (name: string) => boolean | void): JSX.Element => (
    <li key={key} ref={focusField} onKeyDown={(e) => e.key === 'Escape' && setEditing(null)}>
      <TextSubmitForm
        className="toolbar tree-form"
        label={label}
        placeholder="View name"
        submitLabel="Save"
        onSubmit={(name) => submit(name) !== false && setEditing(null)}
      />
    </li>
  );
  return (
    <ul className="tree" aria-label="Saved views">
      {saved.views.map((v, i) =>
        editing === v.name ? (
          nameForm(v.name, `New name for ${v.name}`, (name) => saved.rename(v.name, name))
        ) : (
          <li key={v.name} className="saved-view">
            <button type="button" className="tree-node" onClick={() => onOpen(v)}>
              <Icon name="list" size={14} aria-hidden="true" /> <span className="clip">{v.name}</span>{' '}
              <span className={counts[i] === 0 ? 'count-badge zero' : 'count-badge'}>{counts[i]}</span>
            </button>
            <button
              type="button"
              className="tree-action"
              aria-label={`Rename ${v.name}`}
              onClick={() => setEditing(v.name)}
            >
              ✎
            </button>
            <button
              type="button"
              className="tree-action"
              aria-label={`Delete ${v.name}`}
              onClick={(e) => saved.remove(v, i, e.currentTarget)}
            >
              <Icon name="trash" size={13} aria-hidden="true" />
            </button>
          </li>
        ),
      )}
      {editing === '' ? (
        nameForm('', 'View name', onSave)
      ) : (
        <li>
          <button type="button" className="tree-node" onClick={() => setEditing('')}>
            <Icon name="plus" size={14} aria-hidden="true" /> Save view
          </button>
        </li>
      )}
    </ul>
  );
}
