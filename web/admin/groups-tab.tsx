import { ProvenanceMark, sampleTechGroups } from '../api';
import type { TechnicianGroup } from '../demo';
import { Icon } from '../icons';
import { DataTable, Tag, unavailable, type TableColumn } from '../ui';

const groupColumns: readonly TableColumn<TechnicianGroup>[] = [
  { key: 'name', header: 'Group', cell: (g) => g.name },
  { key: 'members', header: 'Members', className: 'mono', cell: (g) => g.members.join(', ') },
  {
    key: 'remote',
    header: 'Remote Work',
    cell: (g) => (g.remote_work ? <span className="badge online">yes</span> : <span className="muted">no</span>),
  },
  {
    key: 'permissions',
    header: 'Permissions',
    className: 'tags',
    cell: (g) => g.permissions.map((p) => <Tag key={p}>{p}</Tag>),
  },
];

/** The technician groups, always the sample groups, marked as such. */
export function GroupsTab(): JSX.Element {
  return (
    <section className="panel">
      <div className="toolbar">
        <button type="button" className="btn" {...unavailable()}>
          <Icon name="plus" size={15} aria-hidden="true" /> New Group
        </button>
        <ProvenanceMark source="sample" />
      </div>
      <DataTable
        label="Technician groups"
        columns={groupColumns}
        rows={sampleTechGroups}
        rowKey={(g) => g.id}
        empty="No groups."
      />
      <p className="muted mt-s">
        Group properties govern remote-work designation, hostname aliases, and toolbox/Ossia capabilities via the
        Permissions tab.
      </p>
    </section>
  );
}
