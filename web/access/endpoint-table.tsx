import { useCallback, useMemo } from 'react';
import type { Agent } from '../api';
import { DataTable, type TableColumn } from '../ui';
import { endpointColumn, type EndpointColumn, type SortDirection, type SortKey } from './columns';
import type { FleetEntry } from '../ui';
import { StatusIcons } from './status-icons';
import { TickBox, type Ticks } from './tick-box';

export interface EndpointTableProps {
  rows: readonly FleetEntry[];
  loading: boolean;
  /** Why no row is shown: an empty list reads differently from a filter that hides every row. */
  empty: string;
  sortKey: SortKey;
  direction: SortDirection;
  onSort: (key: SortKey) => void;
  selectedId: string;
  connectingId: string;
  onSelect: (machineId: string) => void;
  onConnect: (agent: Agent) => void;
  /** The columns shown, in order; the check boxes lead and the actions follow. */
  columns: readonly SortKey[];
  ticks: Ticks;
  /** Whether every row of the list is ticked, and the header box that ticks them all or none. */
  allTicked: boolean;
  onTickAll: (on: boolean) => void;
}

function cellText(entry: FleetEntry, column: EndpointColumn): string {
  if (column.text) return column.text(entry.facts);
  const value = column.key === 'machine_id' ? entry.agent.machine_id : entry.agent.hostname;
  return value === '' ? '—' : value;
}

function endpointCell(column: EndpointColumn): (entry: FleetEntry) => JSX.Element | string {
  if (column.key === 'status') return (entry) => <StatusIcons agent={entry.agent} facts={entry.facts} />;
  return (entry) => cellText(entry, column);
}

const entryKey = (entry: FleetEntry): string => entry.key;

/** The list layout: a sortable table with one row per visible endpoint, only those in view drawn. */
export function EndpointTable(props: EndpointTableProps): JSX.Element {
  const { rows, loading, empty, sortKey, direction, onSort, selectedId, connectingId, onSelect, onConnect } = props;
  const { columns: shown, ticks, allTicked, onTickAll } = props;
  const columns = useMemo((): TableColumn<FleetEntry>[] => {
    const sorted = direction === 'asc' ? ('ascending' as const) : ('descending' as const);
    const actions: TableColumn<FleetEntry> = {
      key: 'actions',
      header: 'Actions',
      width: '13%',
      cell: ({ agent }) => {
        const connecting = connectingId !== '' && agent.machine_id === connectingId;
        return (
          <button
            type="button"
            className="btn"
            disabled={connecting}
            onClick={(e) => {
              e.stopPropagation();
              onConnect(agent);
            }}
          >
            {connecting ? 'Connecting…' : 'Connect'}
          </button>
        );
      },
    };
    const tick: TableColumn<FleetEntry> = {
      key: 'tick',
      header: (
        <input
          type="checkbox"
          aria-label="Select all shown"
          checked={allTicked}
          disabled={rows.length === 0}
          onChange={(e) => onTickAll(e.target.checked)}
        />
      ),
      width: '2.5rem',
      cell: ({ agent }) => <TickBox agent={agent} ticks={ticks} />,
    };
    return [
      tick,
      ...shown.map(endpointColumn).map(
        (c): TableColumn<FleetEntry> => ({
          key: c.key,
          header: c.header,
          className: c.mono ? 'mono' : undefined,
          width: c.width,
          cell: endpointCell(c),
          sorted: c.key === sortKey ? sorted : undefined,
          onSort: () => onSort(c.key),
        }),
      ),
      actions,
    ];
  }, [sortKey, direction, onSort, connectingId, onConnect, shown, ticks, allTicked, onTickAll, rows.length]);
  const tickRow = useCallback(
    ({ agent }: FleetEntry) => ticks.onTick(agent.machine_id, !ticks.ticked.has(agent.machine_id), false),
    [ticks],
  );
  const select = useCallback((entry: FleetEntry) => onSelect(entry.agent.machine_id), [onSelect]);
  // Every row of the selected machine id is marked, repeats included.
  const selectedClass = (entry: FleetEntry): string | undefined =>
    selectedId !== '' && entry.agent.machine_id === selectedId ? 'selected' : undefined;

  return (
    <DataTable
      label="Endpoints"
      columns={columns}
      rows={rows}
      rowKey={entryKey}
      empty={empty}
      loading={loading}
      onRowClick={select}
      onRowTick={tickRow}
      rowClassName={selectedClass}
      windowed
    />
  );
}
