import type { ReactNode } from 'react';
import { handleTabListKey } from './roving-focus';

export interface TabOption<K extends string> {
  key: K;
  label: ReactNode;
  title?: string;
}

export interface TabStripProps<K extends string> {
  /** The tab list's accessible name. */
  label: string;
  tabs: readonly TabOption<K>[];
  value: K;
  onChange: (key: K) => void;
  /** Names the tabs and their panel, so each can point at the other. */
  idPrefix: string;
  /** The look: separate sub-tabs (default), the session side panel's tabs, or a joined toggle row. */
  variant?: 'subtabs' | 'side-tabs' | 'toggle-group';
}

const tabId = (idPrefix: string, key: string): string => `${idPrefix}-tab-${key}`;
const panelId = (idPrefix: string): string => `${idPrefix}-panel`;

/**
 * A row of tabs: one is selected, only it is in the Tab order, and the arrow keys, Home
 * and End move the selection along the row.
 */
export function TabStrip<K extends string>({
  label,
  tabs,
  value,
  onChange,
  idPrefix,
  variant = 'subtabs',
}: TabStripProps<K>): JSX.Element {
  return (
    <div
      className={variant}
      role="tablist"
      aria-label={label}
      onKeyDown={(e) => handleTabListKey(e, 'horizontal', (i) => onChange(tabs[i].key))}
    >
      {tabs.map((t) => {
        const selected = t.key === value;
        return (
          <button
            key={t.key}
            id={tabId(idPrefix, t.key)}
            type="button"
            role="tab"
            title={t.title}
            aria-selected={selected}
            aria-controls={panelId(idPrefix)}
            tabIndex={selected ? 0 : -1}
            onClick={() => onChange(t.key)}
          >
            {t.label}
          </button>
        );
      })}
    </div>
  );
}

export interface TabPanelProps {
  idPrefix: string;
  /** The key of the selected tab, which names the panel. */
  tab: string;
  className?: string;
  children?: ReactNode;
}

/** The panel of a `TabStrip` with the same `idPrefix`. */
export function TabPanel({ idPrefix, tab, className, children }: TabPanelProps): JSX.Element {
  return (
    <div id={panelId(idPrefix)} className={className} role="tabpanel" aria-labelledby={tabId(idPrefix, tab)}>
      {children}
    </div>
  );
}
