import type { AlertRule } from './types';
import { booleanField, numberField, textField, textListField, type RawRecord } from './records';

// The fields of a rule that has none: a missing threshold is not a number, so that no
// made-up value is shown; a rule counts as enabled unless it says otherwise.
const blankRule: AlertRule = {
  id: '',
  name: '',
  metric: '',
  group: '',
  comparator: '',
  trigger_threshold: Number.NaN,
  clear_threshold: Number.NaN,
  enabled: true,
  webhook_sinks: [],
};

/**
 * One alert rule made safe to show. A field missing or of the wrong type takes its value
 * from `fallback` (by default a blank rule).
 */
export function normaliseAlertRule(r: RawRecord, fallback: AlertRule = blankRule): AlertRule {
  return {
    id: textField(r, 'id', fallback.id),
    name: textField(r, 'name', fallback.name),
    metric: textField(r, 'metric', fallback.metric),
    group: textField(r, 'group', fallback.group),
    comparator: textField(r, 'comparator', fallback.comparator),
    trigger_threshold: numberField(r, 'trigger_threshold', fallback.trigger_threshold),
    clear_threshold: numberField(r, 'clear_threshold', fallback.clear_threshold),
    enabled: booleanField(r, 'enabled', fallback.enabled),
    webhook_sinks:
      Object.hasOwn(r, 'webhook_sinks') && Array.isArray(r.webhook_sinks)
        ? textListField(r, 'webhook_sinks')
        : [...fallback.webhook_sinks],
  };
}
