import { useCallback, useState } from 'react';
import { OfflineNote, SeedRefreshButton, api, normaliseAlertRule, normaliseList, useOfflineSeed } from '../api';
import { demoAlertGroups, demoAlertRules, type AlertRule } from '../demo';
import { Icon } from '../icons';
import { ErrorBanner, countLabel } from '../ui';
import { EventTypesPanel } from './event-types-panel';
import { GroupTree } from './group-tree';
import { RuleEditor } from './rule-editor';
import { allRulesGroupId, rulesForGroup, selectedGroup } from './rule-groups';
import { RuleTable } from './rule-table';
import { useRuleSave } from './use-rule-save';

async function loadRules(): Promise<AlertRule[]> {
  return normaliseList(await api.listAlertRules(), normaliseAlertRule);
}

/** The Alerts section: the alert group tree, the rules of the selected group and the rule editor. */
export function AlertsView(): JSX.Element {
  const seed = useOfflineSeed(loadRules, demoAlertRules, 'GET /alert-rules');
  const [groupId, setGroupId] = useState(allRulesGroupId);
  const { edit } = seed;
  const onSaved = useCallback((rule: AlertRule) => edit((list) => [...list, rule]), [edit]);
  const rules = useRuleSave(onSaved);

  const group = selectedGroup(demoAlertGroups, groupId);
  const listed = rulesForGroup(seed.list, group);

  return (
    <div className="alerts-layout">
      <GroupTree selectedId={groupId} onSelect={setGroupId} onCreateGroup={() => window.alert('New alert group')} />
      <section aria-label="Alert rules">
        <div className="toolbar">
          <button type="button" className="btn" onClick={rules.open}>
            <Icon name="plus" size={15} aria-hidden="true" /> New rule
          </button>
          <SeedRefreshButton seed={seed} />
          <span className="muted" role="status">
            {countLabel(listed.length, 'rule')} in {group?.name}
          </span>
          <OfflineNote seed={seed} />
        </div>
        <ErrorBanner text={seed.error} />
        {group?.kind === 'events' ? <EventTypesPanel /> : <RuleTable rules={listed} loading={seed.loading} />}
      </section>
      {rules.editor && (
        <RuleEditor key={rules.editor.id} saving={rules.editor.saving} onCancel={rules.cancel} onSave={rules.save} />
      )}
    </div>
  );
}
