import { useState } from 'react';
import {
  type AlertRule,
  OfflineNote,
  ProvenanceMark,
  SeedRefreshButton,
  useAlertRuleList,
  useConsoleData,
  sampleAlertGroups,
  sampleServerEventTypes,
} from '../api';
import { Icon } from '../icons';
import { CellText, DataTable, ErrorBanner, Tag, countLabel, useKept, type TableColumn } from '../ui';
import { GroupTree } from './group-tree';
import { RuleEditor } from './rule-editor';
import { ruleColumns } from './rule-columns';
import { allRulesGroupId, rulesForGroup, selectedGroup } from './rule-groups';
import { useRuleSave } from './use-rule-save';

/** The Alerts section: the alert group tree, the rules of the selected group and the rule editor. */
export function AlertsView(): JSX.Element {
  const seed = useAlertRuleList();
  const [groupId, setGroupId] = useState(allRulesGroupId);
  // Rules kept on this device because no server answered their save: listed after the
  // loaded list, through a Refresh, a section switch and a restart.
  const [kept, setKept] = useKept(useConsoleData().keptRules);
  const rules = useRuleSave((rule, stored) =>
    stored ? seed.edit((list) => [...list, rule]) : setKept((list) => [...list, rule]),
  );

  const firstLoad = seed.source === null && seed.loading;
  const allRules = kept.length === 0 ? seed.list : [...seed.list, ...kept];
  const group = selectedGroup(sampleAlertGroups, groupId);
  const listed = rulesForGroup(allRules, group);
  const keptIds = new Set(kept.map((r) => r.id));
  const columns = ruleColumns.map(
    (c): TableColumn<AlertRule> =>
      c.key === 'rule'
        ? {
            ...c,
            cell: (rule) => (
              <>
                <CellText value={rule.name} />
                {keptIds.has(rule.id) && <ProvenanceMark source="kept" />}
              </>
            ),
          }
        : c,
  );

  return (
    <div className="alerts-layout">
      <GroupTree
        rules={firstLoad ? null : allRules}
        selectedId={groupId}
        onSelect={setGroupId}
        onCreateGroup={() => window.alert('New alert group')}
      />
      <section aria-label="Alert rules">
        <div className="toolbar">
          <button type="button" className="btn" onClick={rules.open}>
            <Icon name="plus" size={15} aria-hidden="true" /> New rule
          </button>
          <SeedRefreshButton seed={seed} />
          <span className="muted" role="status">
            {seed.source === null && seed.loading
              ? 'Loading rules…'
              : `${countLabel(listed.length, 'rule')} in ${group?.name}`}
          </span>
          <OfflineNote seed={seed} />
        </div>
        <ErrorBanner text={seed.error} />
        {group?.kind === 'events' ? (
          <div className="panel">
            <h3>Server Event Alerts</h3>
            <p className="muted">
              Fire on server-side events rather than machine thresholds. Header actions: event types (spanner),
              conditions (filter), response actions (running icon), enable/disable, delete.
            </p>
            <div className="tags">
              {sampleServerEventTypes.map((name) => (
                <span key={name} className="tag-slot">
                  <Tag>{name}</Tag>
                </span>
              ))}
            </div>
          </div>
        ) : (
          // A disabled rule's row is drawn faded, in the muted colour.
          <DataTable
            label="Alert rules"
            columns={columns}
            rows={listed}
            rowKey={(rule) => rule.id}
            loading={seed.loading}
            rowClassName={(rule) => (rule.enabled ? undefined : 'dimmed')}
            empty="No rules in this group."
          />
        )}
      </section>
      {rules.editor && (
        <RuleEditor
          key={rules.editor.id}
          saving={rules.editor.saving}
          error={rules.editor.error}
          onCancel={rules.cancel}
          onSave={rules.save}
        />
      )}
    </div>
  );
}
