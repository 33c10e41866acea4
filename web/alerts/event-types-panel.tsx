import { serverEventTypes } from '../demo';
import { Tag } from '../ui';

/** The server event types on which event alerts can fire. */
export function EventTypesPanel(): JSX.Element {
  return (
    <div className="panel">
      <h3>Server Event Alerts</h3>
      <p className="muted">
        Fire on server-side events rather than machine thresholds. Header actions: event types (spanner), conditions
        (filter), response actions (running icon), enable/disable, delete.
      </p>
      <div className="tags">
        {serverEventTypes.map((name) => (
          <span key={name} style={{ display: 'inline-block', marginBottom: '0.3rem' }}>
            <Tag>{name}</Tag>
          </span>
        ))}
      </div>
    </div>
  );
}
