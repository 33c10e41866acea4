import { OfflineNote, SeedRefreshButton, type OfflineSeed } from '../api';
import { Icon } from '../icons';
import { layouts, type LayoutKey } from './columns';

export interface AccessToolbarProps {
  query: string;
  onQuery: (query: string) => void;
  layout: LayoutKey;
  onLayout: (layout: LayoutKey) => void;
  seed: Pick<OfflineSeed<unknown>, 'loading' | 'offline' | 'refresh'>;
  visibleCount: number;
}

/** Search box, layout switch, Refresh, the number of visible endpoints and the offline note. */
export function AccessToolbar({ query, onQuery, layout, onLayout, seed, visibleCount }: AccessToolbarProps): JSX.Element {
  return (
    <div className="toolbar">
      <input
        type="search"
        aria-label="Filter endpoints"
        placeholder="Filter by hostname, IP, machine id, tag…"
        value={query}
        onChange={(e) => onQuery(e.target.value)}
      />
      <div className="toggle-group" role="group" aria-label="View">
        {layouts.map((l) => (
          <button
            key={l.key}
            type="button"
            title={l.tooltip}
            aria-pressed={l.key === layout}
            onClick={() => onLayout(l.key)}
          >
            <Icon name={l.icon} size={15} /> {l.label}
          </button>
        ))}
      </div>
      <SeedRefreshButton seed={seed} />
      <span className="muted" role="status">
        {visibleCount} endpoint{visibleCount === 1 ? '' : 's'}
      </span>
      <OfflineNote seed={seed} />
    </div>
  );
}
