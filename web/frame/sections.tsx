import type { ComponentType } from 'react';
import type { IconKey } from '../icons';
import { AccessView } from '../access/access-view';
import { AdminView } from '../admin/admin-view';
import { AlertsView } from '../alerts/alerts-view';
import { NotificationsView } from '../admin/notifications-view';
import { HistoryView } from '../history/history-view';
import { OptionsView } from '../admin/options-view';
import { OssiaView } from '../support/ossia-view';
import { PresentationView } from '../support/presentation-view';
import { SupportView } from '../support/support-view';
import { ToolboxesView } from '../toolboxes/toolboxes-view';
import type { ListChoices } from '../access/remembered';

/** What crosses from one section to another, which only the frame hands over. */
export interface SectionLink {
  /** Access's ticked endpoints, kept while other sections are shown. */
  ticked: readonly string[];
  onTicked: (ids: readonly string[]) => void;
  /** Endpoints handed to this section (Ossia's scope); empty when none were. */
  handed: readonly string[];
  /** The list choices Access opens with, such as a saved view chosen in the palette. */
  choices?: ListChoices;
  /** Shows Toolboxes with these endpoints ticked (and the tool chosen, when given). */
  runTool: (ids: readonly string[], toolId?: string) => void;
  askOssia: (ids: readonly string[]) => void;
}

export interface SectionProps {
  link: SectionLink;
}

export interface Section {
  key: string;
  label: string;
  /** A shorter name for the rail (text and tooltip); never the title above the view. */
  labelOverride?: string;
  icon: IconKey;
  Comp: ComponentType<SectionProps>;
  badge?: number;
}

export interface SectionGroups {
  upper: readonly Section[];
  lower: readonly Section[];
}

function LinkedAccess({ link }: SectionProps): JSX.Element {
  return (
    <AccessView
      ticked={link.ticked}
      onTicked={link.onTicked}
      choices={link.choices}
      onRunTool={(ids) => link.runTool(ids)}
      onAskOssia={link.askOssia}
    />
  );
}

/**
 * Builds the rail's two groups (their badges follow the data: see badges.ts). The one place
 * where each section's view is plugged in.
 */
export function buildSectionGroups(): SectionGroups {
  return {
    upper: [
      { key: 'access', label: 'Access', icon: 'access', Comp: LinkedAccess },
      { key: 'ossia', label: 'Ossia', icon: 'ossia', Comp: ({ link }) => <OssiaView scope={link.handed} /> },
      { key: 'support', label: 'Support', icon: 'support', Comp: SupportView },
      { key: 'presentation', label: 'Present', icon: 'presentation', Comp: PresentationView },
      { key: 'alerts', label: 'Alerts', icon: 'alerts', Comp: AlertsView },
      { key: 'history', label: 'History', icon: 'history', Comp: HistoryView },
      { key: 'toolboxes', label: 'Toolboxes', icon: 'toolboxes', Comp: () => <ToolboxesView /> },
      { key: 'admin', label: 'Admin', icon: 'admin', Comp: AdminView },
    ],
    lower: [
      {
        key: 'notifications',
        label: 'Notifications',
        labelOverride: 'Notify',
        icon: 'notifications',
        Comp: NotificationsView,
      },
      { key: 'options', label: 'Options', icon: 'options', Comp: OptionsView },
    ],
  };
}

/** The section shown for a selected key: upper group first, then lower; an unknown key shows Access. */
export function resolveSection(groups: SectionGroups, key: string): Pick<Section, 'label' | 'Comp'> {
  const found = groups.upper.find((s) => s.key === key) ?? groups.lower.find((s) => s.key === key);
  return found ?? { label: 'Access', Comp: LinkedAccess };
}
