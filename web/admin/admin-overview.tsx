import { ProvenanceMark, sampleServerStatus } from '../api';
import { Icon } from '../icons';
import { unavailable } from '../ui';
import { healthCards, type HealthCard } from './server-health';

function StatusCard({ card }: { card: HealthCard }): JSX.Element {
  return (
    <div className="metric-card">
      <div className="label">{card.label}</div>
      <div className="value status-value">
        <span className={card.good ? 'si si-online' : 'si si-offline'}>
          <Icon name={card.good ? 'online' : 'offline'} size={18} />
        </span>
        {card.value}
      </div>
    </div>
  );
}

/** Server health and maintenance, always the sample server status, marked as such. */
export function AdminOverview(): JSX.Element {
  return (
    <>
      <section className="panel">
        <h3>Server health</h3>
        <ProvenanceMark source="sample" />
        <div className="metric-row">
          {healthCards(sampleServerStatus).map((card) => (
            <StatusCard key={card.label} card={card} />
          ))}
        </div>
      </section>
      <section className="panel">
        <h3>Maintenance</h3>
        <div className="toolbar">
          <span className="muted">Version {sampleServerStatus.version}</span>
          <button type="button" className="btn secondary" {...unavailable()}>
            <Icon name="update" size={15} aria-hidden="true" /> Check for Updates
          </button>
          <button type="button" className="btn secondary" {...unavailable()}>
            <Icon name="server" size={15} aria-hidden="true" /> Configuration Backup
          </button>
        </div>
      </section>
    </>
  );
}
