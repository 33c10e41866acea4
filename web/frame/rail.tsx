import type { Ref } from 'react';
import { Icon } from '../icons';
import { handleTabListKey } from '../ui';
import type { Section, SectionGroups } from './sections';

interface RailProps {
  groups: SectionGroups;
  selected: string;
  onSelect: (key: string) => void;
  /** The id of the panel that shows the selected section. */
  panelId: string;
  railRef?: Ref<HTMLElement>;
}

interface RailItemProps {
  section: Section;
  selected: boolean;
  onSelect: (key: string) => void;
  panelId: string;
}

function RailItem({ section, selected, onSelect, panelId }: RailItemProps): JSX.Element {
  const name = section.labelOverride ?? section.label;
  const badge = section.badge;
  return (
    <button
      type="button"
      role="tab"
      className="rail-item"
      aria-current={selected ? 'true' : 'false'}
      aria-selected={selected}
      aria-controls={panelId}
      data-section={section.key}
      tabIndex={selected ? 0 : -1}
      title={name}
      onClick={() => onSelect(section.key)}
    >
      {typeof badge === 'number' && badge > 0 ? <span className="rail-badge">{badge}</span> : null}
      <Icon name={section.icon} size={22} />
      {name}
    </button>
  );
}

/**
 * The navigation rail: brand, the upper group, a spacer, the lower group. Its items are
 * tabs: the arrow keys, Home and End move the focus along the rail, Enter or a click
 * selects (choosing a section rebuilds its view, so the focus alone does not).
 */
export function Rail({ groups, selected, onSelect, panelId, railRef }: RailProps): JSX.Element {
  const item = (s: Section): JSX.Element => (
    <RailItem key={s.key} section={s} selected={s.key === selected} onSelect={onSelect} panelId={panelId} />
  );
  return (
    <nav
      ref={railRef}
      className="rail"
      role="tablist"
      aria-label="Console sections"
      aria-orientation="vertical"
      onKeyDown={(e) => handleTabListKey(e, 'vertical', () => {})}
    >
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
