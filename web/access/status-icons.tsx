import type { Agent } from '../api';
import { Icon } from '../icons';
import { endpointFacts, type EndpointFacts } from '../ui';

/** A state icon in its `si` span: online, offline or idle. */
export function StateIcon({ state, size }: { state: 'online' | 'offline' | 'idle'; size?: number }): JSX.Element {
  return (
    <span className={`si si-${state}`}>
      <Icon name={state} size={size} />
    </span>
  );
}

/** The update and Wayland marks, each only when its flag is set. */
export function FlagMarks({ updateNeeded, wayland }: { updateNeeded: boolean; wayland: boolean }): JSX.Element {
  return (
    <>
      {updateNeeded && (
        <span className="si si-update" title="Update needed">
          <Icon name="update" />
        </span>
      )}
      {wayland && (
        <span className="si si-wayland" title="Wayland display">
          <Icon name="wayland" />
        </span>
      )}
    </>
  );
}

export interface StatusIconsProps {
  agent: Agent;
  /** The endpoint's telemetry values when already at hand; looked up otherwise. */
  facts?: EndpointFacts;
}

/** The state icon, the active-session count and the update and Wayland marks of one endpoint. */
export function StatusIcons({ agent, facts }: StatusIconsProps): JSX.Element {
  const f = facts ?? endpointFacts(agent.machine_id);
  const { status } = agent;
  return (
    <span className="status-icons" title={status || 'idle'}>
      <StateIcon state={status === 'online' ? 'online' : status === 'offline' ? 'offline' : 'idle'} />
      <span className={f.sessions === 0 ? 'count-badge zero' : 'count-badge'} title="active sessions">
        {f.sessions}
      </span>
      <FlagMarks updateNeeded={f.updateNeeded} wayland={f.wayland} />
    </span>
  );
}
