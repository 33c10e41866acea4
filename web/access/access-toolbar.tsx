import type { ReactNode } from 'react';
import { OfflineNote, SeedRefreshButton, type OfflineSeed } from '../api';
import { Icon } from '../icons';
import { QueryField, ToggleGroup, countLabel, type FleetEntry } from '../ui';
import { layouts, type LayoutKey } from './columns';

export interface AccessToolbarProps {
  query: string;
  onQuery: (query: string) => void;
  layout: LayoutKey;
  onLayout: (layout: LayoutKey) => void;
  seed: Pick<OfflineSeed<unknown>, 'loading' | 'offline' | 'refresh' | 'source' | 'error' | 'loadedAt'>;
  visibleCount: number;
  /** The loaded endpoints, whose fields the search completes. */
  entries: readonly FleetEntry[];
  /** More controls of the list, after Refresh. */
  children?: ReactNode;
}

/** Search box, layout switch, Refresh, the number of visible endpoints and the offline note. */
export function AccessToolbar({
  query,
  onQuery,
  layout,
  onLayout,
  seed,
  visibleCount,
  entries,
  children,
}: AccessToolbarProps): JSX.Element {
  return (
    <div className="toolbar">
      <QueryField
        entries={entries}
        label="Filter endpoints"
        placeholder="Filter by hostname, IP, machine id, tag…"
        value={query}
        onChange={onQuery}
      />
      <ToggleGroup
        label="View"
        options={layouts.map((l) => ({
          key: l.key,
          title: l.tooltip ?? l.label,
          label: (
            <>
              <Icon name={l.icon} size={15} /> {l.label}
            </>
          ),
        }))}
        value={layout}
        onChange={onLayout}
      />
      <SeedRefreshButton seed={seed} />
      {children}
      <span className="muted" role="status">
        {seed.source === null && seed.loading ? 'Loading endpoints…' : countLabel(visibleCount, 'endpoint')}
      </span>
      <OfflineNote seed={seed} />
    </div>
  );
}
