import { createContext, useContext, useMemo } from 'react';
import type { Agent } from '../api';
import { DataTable, EndpointStatusBadge, Tag, type TableColumn } from '../ui';
import { runStateClass, type RunStatus } from './run-status';
import { allSelected, isAddressable } from './selection';

interface GridState {
  selection: ReadonlySet<string>;
  statuses: ReadonlyMap<string, RunStatus>;
  /** The selectable ids of the rows the filter keeps: what the header check box covers. */
  shownIds: readonly string[];
  onToggleAll: () => void;
  onToggle: (id: string, on: boolean) => void;
}

// The cells that change during a run (ticks and run statuses) read them from here. The
// rows themselves are the endpoint records and the columns never change, so the table
// draws a row again only for a new record, while only these few cells follow the run.
// The grid always provides it; the cells are drawn nowhere else.
const GridContext = createContext({} as GridState);

function SelectAllBox(): JSX.Element {
  const { shownIds, selection, onToggleAll } = useContext(GridContext);
  return (
    <input
      type="checkbox"
      aria-label="Select all"
      checked={allSelected(shownIds, selection)}
      disabled={shownIds.length === 0}
      onChange={onToggleAll}
    />
  );
}

function SelectBox({ agent }: { agent: Agent }): JSX.Element {
  const { selection, onToggle } = useContext(GridContext);
  const id = agent.machine_id;
  const selectable = isAddressable(id);
  return (
    <input
      type="checkbox"
      aria-label={`Select ${agent.hostname || id}`}
      checked={selectable && selection.has(id)}
      disabled={!selectable}
      onChange={(e) => onToggle(id, e.target.checked)}
    />
  );
}

function RunStatusCell({ id }: { id: string }): JSX.Element {
  const status = useContext(GridContext).statuses.get(id);
  if (!status || !isAddressable(id)) return <span className="muted">—</span>;
  return (
    <>
      <span className={`badge ${runStateClass(status.state)}`}>{status.state}</span>
      {status.code !== undefined && ` [${status.code}]`}
      {status.summary && <div className="muted text-xs">{status.summary}</div>}
    </>
  );
}

const endpointColumns: readonly TableColumn<Agent>[] = [
  { key: 'select', header: <SelectAllBox />, width: '3rem', cell: (a) => <SelectBox agent={a} /> },
  { key: 'machine', header: 'Machine', width: '20%', cell: (a) => a.hostname },
  { key: 'id', header: 'Machine ID', width: '18%', className: 'mono', cell: (a) => a.machine_id },
  {
    key: 'status',
    header: 'Status',
    width: '11%',
    cell: (a) => <EndpointStatusBadge status={a.status} />,
  },
  {
    key: 'tags',
    header: 'Tags',
    width: '20%',
    className: 'tags',
    cell: (a) => a.tags.map((t, i) => <Tag key={i}>{t}</Tag>),
  },
  { key: 'run', header: 'Run status', cell: (a) => <RunStatusCell id={a.machine_id} /> },
];

const machineId = (agent: Agent): string => agent.machine_id;

export interface EndpointGridProps extends GridState {
  rows: readonly Agent[];
  loading: boolean;
  /** The text of the empty row: no endpoints at all, or none the filter keeps. */
  empty: string;
}

/** The endpoint table; only the rows in view are drawn, and a row draws again only when its record changed. */
export function EndpointGrid({ rows, loading, empty, ...state }: EndpointGridProps): JSX.Element {
  const { selection, statuses, shownIds, onToggleAll, onToggle } = state;
  const value = useMemo(
    () => ({ selection, statuses, shownIds, onToggleAll, onToggle }),
    [selection, statuses, shownIds, onToggleAll, onToggle],
  );
  return (
    <GridContext.Provider value={value}>
      <DataTable
        label="Endpoints"
        columns={endpointColumns}
        rows={rows}
        rowKey={machineId}
        empty={empty}
        loading={loading}
        windowed
      />
    </GridContext.Provider>
  );
}
