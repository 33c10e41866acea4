import { useId, useMemo, useState } from 'react';
import { type Agent, useEndpointList } from '../api';
import { Modal } from '../theme';
import { countLabel } from '../ui';
import { rankCommands, type Command } from './palette-rank';

export interface CommandPaletteProps {
  /** The commands, over the endpoint list (loaded as the palette opens; `offline`: the built-in one). */
  commands: (endpoints: readonly Agent[], offline: boolean) => Command[];
  onClose: () => void;
}

/**
 * The command palette (Ctrl+K): one field that finds sections, endpoints, saved views and
 * actions, best match first; the arrows choose, Enter runs, Escape closes.
 */
export function CommandPalette({ commands, onClose }: CommandPaletteProps): JSX.Element {
  const seed = useEndpointList();
  const [query, setQuery] = useState('');
  const [active, setActive] = useState(0);
  const all = useMemo(() => commands(seed.list, seed.offline), [commands, seed.list, seed.offline]);
  const shown = useMemo(() => rankCommands(all, query), [all, query]);
  const at = Math.min(active, shown.length - 1);
  const id = useId();
  const run = (command: Command | undefined): void => {
    if (!command) return;
    onClose();
    command.run();
  };
  return (
    <Modal onClose={onClose} label="Command palette" className="palette">
      <input
        role="combobox"
        aria-label="Command"
        aria-expanded="true"
        aria-controls={id}
        aria-autocomplete="list"
        aria-activedescendant={at >= 0 ? `${id}${at}` : undefined}
        placeholder="Section, endpoint, view or action…"
        value={query}
        onChange={(e) => {
          setQuery(e.target.value);
          setActive(0);
        }}
        onKeyDown={(e) => {
          const by = e.key === 'ArrowDown' ? 1 : e.key === 'ArrowUp' ? -1 : 0;
          if (by && shown.length) setActive((at + by + shown.length) % shown.length);
          else if (e.key === 'Enter') run(shown[at]);
          else return;
          e.preventDefault();
        }}
      />
      <ul role="listbox" id={id} aria-label="Commands" className="palette-list">
        {shown.map((c, i) => (
          // The field keeps the focus; a click runs the command.
          <li
            key={i}
            id={`${id}${i}`}
            role="option"
            aria-selected={i === at}
            onMouseDown={(e) => e.preventDefault()}
            onClick={() => run(c)}
          >
            {c.label} <span className="muted">{c.hint}</span>
          </li>
        ))}
      </ul>
      <p className="muted" role="status">
        {shown.length ? countLabel(shown.length, 'match', 'matches') : 'Nothing matches.'}
      </p>
    </Modal>
  );
}
