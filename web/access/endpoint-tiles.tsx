import { memo, useRef } from 'react';
import type { LayoutKey } from './columns';
import type { FleetEntry } from '../ui';
import { StatusIcons } from './status-icons';
import { TickBox, type Ticks } from './tick-box';
import { telemetryOf } from '../ui';
import { activateOnKey, useRowWindow, type RowGeometry } from '../ui';

export interface EndpointTilesProps {
  rows: readonly FleetEntry[];
  loading: boolean;
  empty: string;
  layout: Exclude<LayoutKey, 'list'>;
  selectedId: string;
  onSelect: (machineId: string) => void;
  ticks: Ticks;
}

const estimate: RowGeometry = { rowHeight: 200, perRow: 1 };

function measureTiles(grid: HTMLElement): RowGeometry | null {
  const tile = grid.querySelector('[data-tile]');
  if (!tile) return null;
  const style = getComputedStyle(grid);
  const perRow = style.gridTemplateColumns.split(' ').filter(Boolean).length;
  const gap = parseFloat(style.rowGap) || 0;
  return { rowHeight: tile.getBoundingClientRect().height + gap, perRow };
}

function shotText(entry: FleetEntry, layout: EndpointTilesProps['layout']): string {
  if (entry.agent.status === 'offline') return 'offline';
  if (layout === 'grid') return 'live screen';
  const user = telemetryOf(entry.agent.machine_id).logged_on;
  return typeof user === 'string' && user !== '' ? user : 'no user';
}

interface TileProps {
  entry: FleetEntry;
  layout: EndpointTilesProps['layout'];
  selected: boolean;
  onSelect: (machineId: string) => void;
  ticks: Ticks;
}

const EndpointTile = memo(function EndpointTile({ entry, layout, selected, onSelect, ticks }: TileProps): JSX.Element {
  const { agent, facts } = entry;
  const select = (): void => onSelect(agent.machine_id);
  const hostname = agent.hostname === '' ? '—' : agent.hostname;
  return (
    // The check box sits beside the tile's button, not in it: controls do not nest.
    <div className={selected ? 'thumb-tile selected' : 'thumb-tile'} data-tile="" onClick={select}>
      <TickBox agent={agent} ticks={ticks} />
      <div role="button" tabIndex={0} aria-pressed={selected} onKeyDown={activateOnKey(select)}>
        <div className={agent.status === 'offline' ? 'thumb-shot offline' : 'thumb-shot'}>
          {shotText(entry, layout)}
        </div>
        <div className="thumb-meta">
          <StatusIcons agent={agent} facts={facts} />
          <span className="name" title={agent.hostname}>
            {hostname}
          </span>
          <span className="thumb-metric">
            {facts.cpu}% · {facts.mem}%
          </span>
        </div>
      </div>
    </div>
  );
});

function GapSpacer({ height }: { height: number }): JSX.Element | null {
  // The grid's row gap follows the spacer, so it stands in for one gap less.
  if (height <= 0) return null;
  return <div aria-hidden="true" className="tile-spacer" style={{ height: `calc(${height}px - 0.75rem)` }} />;
}

/** The two thumbnail layouts: one tile per visible endpoint. */
export function EndpointTiles({
  rows,
  loading,
  empty,
  layout,
  selectedId,
  onSelect,
  ticks,
}: EndpointTilesProps): JSX.Element {
  const grid = useRef<HTMLDivElement>(null);
  const win = useRowWindow(rows.length, grid, measureTiles, estimate);
  if (rows.length === 0 && !loading) return <p className="muted">{empty}</p>;
  return (
    <div className="thumb-grid" ref={grid}>
      <GapSpacer height={win.beforePx} />
      {rows.slice(win.start, win.end).map((entry) => (
        <EndpointTile
          key={entry.key}
          entry={entry}
          layout={layout}
          selected={selectedId !== '' && entry.agent.machine_id === selectedId}
          onSelect={onSelect}
          ticks={ticks}
        />
      ))}
      <GapSpacer height={win.afterPx} />
    </div>
  );
}
