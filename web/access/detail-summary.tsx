import type { Agent } from '../api';
import { Icon } from '../icons';
import { isReachable, unavailable } from '../ui';
import { FlagMarks, StateIcon } from './status-icons';
import type { TelemetryEntry } from '../ui';

export interface DetailSummaryProps {
  agent: Agent;
  telemetry: TelemetryEntry;
  onConnect: () => void;
  /** Absent when the host has no tool to run: Run Tool is then unavailable. */
  onRunTool?: () => void;
}

/** The pane's summary band: state, names, marks and actions. */
export function DetailSummary({ agent, telemetry: t, onConnect, onRunTool }: DetailSummaryProps): JSX.Element {
  const reachable = isReachable(agent.status);
  const sessions = t.session_count;
  return (
    <div className="detail-band summary">
      <StateIcon state={reachable ? 'online' : 'offline'} size={20} />
      <div>
        <div className="host">{agent.hostname === '' ? '—' : agent.hostname}</div>
        <div className="muted mono text-s">
          {agent.machine_id === '' ? '—' : agent.machine_id} · {t.os || 'unknown OS'} · {t.ip || '—'}
        </div>
      </div>
      {typeof sessions === 'number' && sessions > 0 && (
        <span className="count-badge" title="active sessions">
          {sessions}
        </span>
      )}
      <FlagMarks updateNeeded={t.update_needed === true} wayland={t.wayland === true} />
      <div className="detail-actions">
        <button type="button" className="btn" onClick={onConnect}>
          <Icon name="connect" size={15} /> Connect
        </button>
        <button type="button" className="btn secondary" {...unavailable()}>
          <Icon name="update" size={15} /> Upgrade
        </button>
        <button type="button" className="btn secondary" {...unavailable()}>
          <Icon name="power" size={15} /> Wake-on-LAN
        </button>
        <button
          type="button"
          className="btn secondary"
          onClick={onRunTool}
          {...(onRunTool ? {} : unavailable('use Toolboxes'))}
        >
          <Icon name="wrench" size={15} /> Run Tool
        </button>
      </div>
    </div>
  );
}
