import { Icon } from '../icons';
import type { Section, SectionGroups } from './sections';

interface RailProps {
  groups: SectionGroups;
  selected: string;
  onSelect: (key: string) => void;
}

function RailItem({ section, selected, onSelect }: { section: Section; selected: boolean; onSelect: (key: string) => void }): JSX.Element {
  const name = section.labelOverride ?? section.label;
  const badge = section.badge;
  return (
    <button
      type="button"
      className="rail-item"
      aria-current={selected ? 'true' : 'false'}
      title={name}
      onClick={() => onSelect(section.key)}
    >
      {typeof badge === 'number' && badge > 0 ? <span className="rail-badge">{badge}</span> : null}
      <Icon name={section.icon} size={22} />
      {name}
    </button>
  );
}

/** The navigation rail: brand, the upper group, a spacer, the lower group. */
export function Rail({ groups, selected, onSelect }: RailProps): JSX.Element {
  const item = (s: Section): JSX.Element => (
    <RailItem key={s.key} section={s} selected={s.key === selected} onSelect={onSelect} />
  );
  return (
    <nav className="rail" role="tablist" aria-label="Console sections">
      <div className="brand" title="RookVale">
        R<span className="mark">V</span>
      </div>
      <div className="rail-items">
        {groups.upper.map(item)}
        <div className="rail-spacer" />
        {groups.lower.map(item)}
      </div>
    </nav>
  );
}
