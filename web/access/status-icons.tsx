import type { Agent } from '../demo';
import { Icon } from '../icons';
import { endpointFacts, type EndpointFacts } from './telemetry';

function StateIcon({ status }: { status: string }): JSX.Element {
  if (status === 'online') {
    return (
      <span className="si si-online">
        <Icon name="online" />
      </span>
    );
  }
  if (status === 'offline') {
    return (
      <span className="si si-offline">
        <Icon name="offline" />
      </span>
    );
  }
  return (
    <span className="si si-idle">
      <Icon name="idle" />
    </span>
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
  const status = typeof agent.status === 'string' ? agent.status : '';
  return (
    <span className="status-icons" title={status || 'idle'}>
      <StateIcon status={status} />
      <span className={f.sessions === 0 ? 'count-badge zero' : 'count-badge'} title="active sessions">
        {f.sessions}
      </span>
      {f.updateNeeded && (
        <span className="si si-update" title="Update needed">
          <Icon name="update" />
        </span>
      )}
      {f.wayland && (
        <span className="si si-wayland" title="Wayland display">
          <Icon name="wayland" />
        </span>
      )}
    </span>
  );
}
