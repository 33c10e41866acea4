import { memo } from 'react';
import type { Agent } from '../demo';
import { activateOnKey } from './activate-key';
import { endpointColumns } from './columns';
import type { FleetEntry } from './fleet';
import { StatusIcons } from './status-icons';

export interface EndpointRowProps {
  entry: FleetEntry;
  selected: boolean;
  connecting: boolean;
  onSelect: (machineId: string) => void;
  onConnect: (agent: Agent) => void;
}

function cellText(entry: FleetEntry, key: (typeof endpointColumns)[number]): string {
  if (key.text) return key.text(entry.facts);
  const value = key.key === 'machine_id' ? entry.agent.machine_id : entry.agent.hostname;
  return value === '' ? '—' : value;
}

/** One endpoint of the list; drawn again only when its own inputs change. */
export const EndpointRow = memo(function EndpointRow({
  entry,
  selected,
  connecting,
  onSelect,
  onConnect,
}: EndpointRowProps): JSX.Element {
  const { agent } = entry;
  const select = (): void => onSelect(agent.machine_id);
  return (
    <tr
      className={selected ? 'selected' : undefined}
      data-row=""
      tabIndex={0}
      onClick={select}
      onKeyDown={activateOnKey(select)}
    >
      {endpointColumns.map((column) =>
        column.key === 'status' ? (
          <td key={column.key}>
            <StatusIcons agent={agent} facts={entry.facts} />
          </td>
        ) : (
          <td key={column.key} className={column.mono ? 'mono' : undefined}>
            {cellText(entry, column)}
          </td>
        ),
      )}
      <td>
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
      </td>
    </tr>
  );
});
