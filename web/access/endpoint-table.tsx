import { useRef } from 'react';
import type { Agent } from '../demo';
import { activateOnKey } from './activate-key';
import { endpointColumns, type SortDirection, type SortKey } from './columns';
import { EndpointRow } from './endpoint-row';
import type { FleetEntry } from './fleet';
import { EmptyRow, WindowSpacer, measureRows, renderAllLimit, rowEstimate, useRowWindow } from '../ui';

export interface EndpointTableProps {
  rows: readonly FleetEntry[];
  loading: boolean;
  sortKey: SortKey;
  direction: SortDirection;
  onSort: (key: SortKey) => void;
  selectedId: string;
  connectingId: string;
  onSelect: (machineId: string) => void;
  onConnect: (agent: Agent) => void;
}

const columnCount = endpointColumns.length + 1;
// With only the rows in view drawn, fixed column widths keep the columns from shifting
// as other rows scroll in.
const windowedWidths = ['20%', '12%', '13%', '12%', '7%', '7%', '16%', '13%'];

/** The list layout: a sortable table with one row per visible endpoint. */
export function EndpointTable(props: EndpointTableProps): JSX.Element {
  const { rows, loading, sortKey, direction, onSort, selectedId, connectingId, onSelect, onConnect } = props;
  const body = useRef<HTMLTableSectionElement>(null);
  const win = useRowWindow(rows.length, body, measureRows, rowEstimate);

  return (
    <table
      className="grid"
      aria-label="Endpoints"
      style={rows.length > renderAllLimit ? { tableLayout: 'fixed' } : undefined}
    >
      {rows.length > renderAllLimit && (
        <colgroup>
          {windowedWidths.map((width, i) => (
            <col key={i} style={{ width }} />
          ))}
        </colgroup>
      )}
      <thead>
        <tr>
          {endpointColumns.map((c) => {
            const sorted = c.key === sortKey;
            return (
              <th
                key={c.key}
                style={{ cursor: 'pointer' }}
                tabIndex={0}
                aria-sort={sorted ? (direction === 'asc' ? 'ascending' : 'descending') : undefined}
                onClick={() => onSort(c.key)}
                onKeyDown={activateOnKey(() => onSort(c.key))}
              >
                {c.header}
                {sorted ? (direction === 'asc' ? ' ▲' : ' ▼') : ''}
              </th>
            );
          })}
          <th>Actions</th>
        </tr>
      </thead>
      <tbody ref={body}>
        <WindowSpacer height={win.beforePx} columns={columnCount} />
        {rows.slice(win.start, win.end).map((entry) => {
          const id = entry.agent.machine_id;
          return (
            <EndpointRow
              key={entry.key}
              entry={entry}
              selected={selectedId !== '' && id === selectedId}
              connecting={connectingId !== '' && id === connectingId}
              onSelect={onSelect}
              onConnect={onConnect}
            />
          );
        })}
        <WindowSpacer height={win.afterPx} columns={columnCount} />
        {rows.length === 0 && !loading && <EmptyRow columns={columnCount}>No matching endpoints.</EmptyRow>}
      </tbody>
    </table>
  );
}
