import { useState } from 'react';
import { ProvenanceMark, readMarked, useConsoleData, sampleNotifications } from '../api';
import { Icon, type IconKey } from '../icons';
import { formatLocalDateTime, useKept } from '../ui';

const kindIcons: Readonly<Record<string, IconKey>> = {
  alert: 'alerts',
  session: 'support',
  update: 'update',
  security: 'admin',
};

export function notificationIcon(kind: string): IconKey {
  return Object.hasOwn(kindIcons, kind) ? kindIcons[kind] : 'notifications';
}

/** The sample notifications with the read marks the technician set, kept on this device. */
export function NotificationsView(): JSX.Element {
  const [reads, setReads] = useKept(useConsoleData().notificationReads);
  const notifications = readMarked(sampleNotifications, reads);
  const [unreadOnly, setUnreadOnly] = useState(false);

  const unreadList = notifications.filter((n) => !n.read);
  const unread = unreadList.length;
  const shown = unreadOnly ? unreadList : notifications;

  const markAllRead = (): void => setReads(Object.fromEntries(notifications.map((n) => [n.id, true])));
  const toggleRead = (id: string): void =>
    setReads((marks) => ({ ...marks, [id]: !notifications.find((n) => n.id === id)?.read }));

  return (
    <>
      <div className="toolbar">
        <span className="muted">
          {unread} unread of {notifications.length}
        </span>
        <ProvenanceMark source="sample" />
        <label className="check">
          <input type="checkbox" checked={unreadOnly} onChange={(e) => setUnreadOnly(e.target.checked)} /> Unread only
        </label>
        <span className="spacer" />
        <button type="button" className="btn secondary" disabled={unread === 0} onClick={markAllRead}>
          <Icon name="check" size={15} /> Mark all read
        </button>
      </div>
      <div className="panel">
        {shown.length === 0 ? (
          <p className="muted">No notifications.</p>
        ) : (
          <div role="list">
            {shown.map((n) => (
              <div key={n.id} role="listitem" className={n.read ? 'notification read' : 'notification'}>
                <span className="si si-accent">
                  <Icon name={notificationIcon(n.kind)} size={18} />
                </span>
                <div className="grow">
                  <div>{n.text}</div>
                  <div className="muted text-xs">
                    {formatLocalDateTime(n.at)} · <span className="badge role">{n.kind}</span>
                  </div>
                </div>
                <button type="button" className="btn secondary" onClick={() => toggleRead(n.id)}>
                  {n.read ? 'Unread' : 'Read'}
                </button>
              </div>
            ))}
          </div>
        )}
      </div>
    </>
  );
}
