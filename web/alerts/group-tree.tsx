import { type AlertRule, ProvenanceMark, sampleAlertGroups } from '../api';
import { Icon } from '../icons';
import { eventsGroupId, groupBadgeLook, rulesForGroup } from './rule-groups';

const treeGroups = sampleAlertGroups.filter((g) => g.kind !== 'events');

export interface GroupTreeProps {
  /** The rules listed, each group's count being how many of them it lists; null while they load. */
  rules: readonly Pick<AlertRule, 'id'>[] | null;
  selectedId: string;
  onSelect: (groupId: string) => void;
  onCreateGroup: () => void;
}

/** The alert groups with their rule counts, then the server event alerts. */
export function GroupTree({ rules, selectedId, onSelect, onCreateGroup }: GroupTreeProps): JSX.Element {
  return (
    <aside aria-label="Alert groups">
      <div className="tree-section-label with-action">
        Alert Groups
        <button type="button" className="btn secondary icon-btn ml-auto" title="Create group" onClick={onCreateGroup}>
          <Icon name="plus" size={14} className="status-ok" aria-hidden="true" />
        </button>
      </div>
      <ul className="tree">
        {treeGroups.map((g) => {
          const count = rules === null ? null : rulesForGroup(rules, g).length;
          const look = groupBadgeLook(count ?? 0, g);
          return (
            <li key={g.id}>
              <button
                type="button"
                className={g.kind === 'group' ? 'tree-node child' : 'tree-node'}
                aria-current={g.id === selectedId}
                onClick={() => onSelect(g.id)}
              >
                {g.name}
                <span className={look === 'plain' ? 'count-badge' : `count-badge ${look}`}>
                  {count?.toLocaleString() ?? '…'}
                </span>
              </button>
            </li>
          );
        })}
      </ul>
      <ProvenanceMark source="sample" />
      <div className="tree-section-label">Events</div>
      <ul className="tree">
        <li>
          <button
            type="button"
            className="tree-node"
            aria-current={selectedId === eventsGroupId}
            onClick={() => onSelect(eventsGroupId)}
          >
            <Icon name="alerts" size={14} aria-hidden="true" /> Server Event Alerts
          </button>
        </li>
      </ul>
    </aside>
  );
}
