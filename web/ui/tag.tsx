import type { ReactNode } from 'react';

/** A small neutral label, as in a row's tags: one line, cut with an ellipsis where its cell is too narrow. */
export function Tag({ children }: { children: ReactNode }): JSX.Element {
  const text = typeof children === 'string' ? children : undefined;
  return (
    <span className="tag" title={text}>
      <span>{children}</span>
    </span>
  );
}

const statusClasses: Readonly<Record<string, string>> = { online: 'online', idle: 'idle', offline: 'offline' };

/**
 * The style class of a status: the known statuses have their own, anything else the
 * neutral one, so a status from the server can never pull an unrelated class into a view.
 */
export function statusClass(status: string): string {
  return Object.hasOwn(statusClasses, status) ? statusClasses[status] : 'role';
}

/** The one reachability rule of endpoints: "online" and "idle" count as reachable, any other status or none does not. */
export function isReachable(status: string): boolean {
  return status === 'online' || status === 'idle';
}

/** A status as text in its badge; the tooltip holds all of a text that a table cell clips. */
export function StatusBadge({ status }: { status: string }): JSX.Element {
  return (
    <span className={`badge ${statusClass(status)}`} title={status}>
      {status}
    </span>
  );
}

/** An endpoint's status in its badge; a missing status reads "unknown" in the idle style. */
export function EndpointStatusBadge({ status }: { status: string }): JSX.Element {
  return status === '' ? <span className="badge idle">unknown</span> : <StatusBadge status={status} />;
}
