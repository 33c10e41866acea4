import { type ConsoleUser, OfflineNote, type OfflineSeed, SeedRefreshButton } from '../api';
import { Icon } from '../icons';
import { DataTable, countLabel, unavailable, type TableColumn } from '../ui';
import { avatarColour, initials, shownName } from './user-display';

const userColumns: readonly TableColumn<ConsoleUser>[] = [
  {
    key: 'user',
    header: 'User',
    cell: (u) => (
      <>
        <span className="avatar" aria-hidden="true" style={{ background: avatarColour(u.username) }}>
          {initials(shownName(u))}
        </span>
        {shownName(u)}
      </>
    ),
  },
  { key: 'username', header: 'Username', className: 'mono', cell: (u) => u.username },
  {
    key: 'role',
    header: 'Role (RBAC)',
    cell: (u) => (
      <span className="badge role" title={u.role}>
        {u.role}
      </span>
    ),
  },
  {
    key: 'mfa',
    header: 'MFA',
    cell: (u) =>
      u.mfa_enabled ? (
        <span className="badge online">MFA enabled</span>
      ) : (
        <span className="badge offline">MFA required</span>
      ),
  },
];

/** The technician accounts from the server, with the offline seed's controls. */
export function TechniciansTab({ seed }: { seed: OfflineSeed<ConsoleUser> }): JSX.Element {
  return (
    <>
      <div className="toolbar">
        <button type="button" className="btn" {...unavailable()}>
          <Icon name="plus" size={15} aria-hidden="true" /> Add Technician
        </button>
        <SeedRefreshButton seed={seed} />
        <span className="muted">{countLabel(seed.list.length, 'account')}</span>
        <OfflineNote seed={seed} />
      </div>
      <DataTable
        label="Technicians"
        columns={userColumns}
        rows={seed.list}
        rowKey={(u) => u.id}
        loading={seed.loading}
      />
      <section className="panel mt-l">
        <h3>Roles</h3>
        <p className="muted">
          <b>admin</b> — full server administration. <b>technician</b> — remote access + tooling. <b>remote_worker</b> —
          isolated to its own machine set (multi-tenant &quot;Provider&quot; isolation). MFA (TOTP) enforced at the API
          layer on every POST/DELETE for human roles.
        </p>
      </section>
    </>
  );
}
