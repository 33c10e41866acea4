import { useState } from 'react';
import { useUserList } from '../api';
import { ErrorBanner, TabPanel, TabStrip } from '../ui';
import { AdminOverview } from './admin-overview';
import { BrandingTab } from './branding-tab';
import { FormBuilder } from './form-builder';
import { initialFormFields } from './form-fields';
import { GroupsTab } from './groups-tab';
import { SessionSettingsTab } from './session-settings-tab';
import { TechniciansTab } from './technicians-tab';

type AdminTab = 'overview' | 'techs' | 'groups' | 'session' | 'branding';

const adminTabs: readonly { key: AdminTab; label: string }[] = [
  { key: 'overview', label: 'Overview / Health' },
  { key: 'techs', label: 'Technicians' },
  { key: 'groups', label: 'Technician Groups' },
  { key: 'session', label: 'Session Settings' },
  { key: 'branding', label: 'Branding' },
];

/** The Admin section: server health, technicians, groups, session settings and branding. */
export function AdminView(): JSX.Element {
  // Loaded when the view opens, whatever sub-tab is shown, so a failure shows at once.
  const seed = useUserList();
  const [tab, setTab] = useState<AdminTab>('overview');
  const [fields, setFields] = useState(initialFormFields);

  return (
    <>
      <TabStrip label="Administration" tabs={adminTabs} value={tab} onChange={setTab} idPrefix="admin" />
      <ErrorBanner text={seed.error} />
      <TabPanel idPrefix="admin" tab={tab}>
        {tab === 'overview' && <AdminOverview />}
        {tab === 'techs' && <TechniciansTab seed={seed} />}
        {tab === 'groups' && <GroupsTab />}
        {tab === 'session' && (
          <SessionSettingsTab>
            <FormBuilder fields={fields} onChange={setFields} />
          </SessionSettingsTab>
        )}
        {tab === 'branding' && <BrandingTab />}
      </TabPanel>
    </>
  );
}
