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
}

/** The tree column: the groups with their counts, then the saved filters. */
export function GroupTree({ group, counts, onGroup, onQuery }: GroupTreeProps): JSX.Element {
  return (
    <div>
      <div className="tree-section-label">Groups</div>
      <ul className="tree">
        {groupFilters.map((g) => (
          <li key={g.key}>
            <button
              type="button"
              className={g.indented ? 'tree-node child' : 'tree-node'}
              aria-current={g.key === group ? 'true' : undefined}
              onClick={() => onGroup(g.key)}
            >
              {g.key === 'all' ? <Icon name="chevron" size={14} /> : <span className="icon-space" aria-hidden="true" />}{' '}
              {g.label}{' '}
              <span className={counts?.[g.key] === 0 ? 'count-badge zero' : 'count-badge'}>
                {counts?.[g.key].toLocaleString() ?? '…'}
              </span>
            </button>
          </li>
        ))}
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
    </div>
  );
}
