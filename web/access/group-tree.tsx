import { useState, type ReactNode } from 'react';
import { Icon } from '../icons';
import { groupFilters, savedFilters, type GroupKey } from './columns';
import type { GroupCounts } from './groups';

export interface GroupTreeProps {
  group: GroupKey;
  /** Null while the first load runs. */
  counts: GroupCounts | null;
  onGroup: (group: GroupKey) => void;
  /** A saved filter sets the search text only. */
  onQuery: (query: string) => void;
  /** The technician's saved views, under the preset filters. */
  children?: ReactNode;
}

/** The tree column: the groups with their counts (the arrow folds the ones under All Machines), then the saved filters. */
export function GroupTree({ group, counts, onGroup, onQuery, children }: GroupTreeProps): JSX.Element {
  const [open, setOpen] = useState(true);
  return (
    <div>
      <div className="tree-section-label">Groups</div>
      <ul className="tree">
        {groupFilters.map((g) =>
          g.indented && !open ? null : (
            <li key={g.key} className={g.key === 'all' ? 'tree-row' : undefined}>
              {g.key === 'all' && (
                <button
                  type="button"
                  className="tree-toggle"
                  aria-expanded={open}
                  aria-label="Groups under All Machines"
                  onClick={() => setOpen(!open)}
                >
                  <Icon name="chevron" size={14} aria-hidden="true" />
                </button>
              )}
              <button
                type="button"
                className={g.indented ? 'tree-node child' : 'tree-node'}
                aria-current={g.key === group ? 'true' : undefined}
                onClick={() => onGroup(g.key)}
              >
                {g.key !== 'all' && <span className="icon-space" aria-hidden="true" />} {g.label}{' '}
                <span className={counts?.[g.key] === 0 ? 'count-badge zero' : 'count-badge'}>
                  {counts?.[g.key].toLocaleString() ?? '…'}
                </span>
              </button>
            </li>
          ),
        )}
      </ul>
      <div className="tree-section-label">Saved filters</div>
      <ul className="tree">
        {savedFilters.map((f) => (
          <li key={f.label}>
            <button type="button" className="tree-node" onClick={() => onQuery(f.query)}>
              <Icon name="access" size={14} /> {f.label}
            </button>
          </li>
        ))}
      </ul>
      {children}
    </div>
  );
}
