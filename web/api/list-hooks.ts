import { useConsoleData } from './console-data';
import { useListSource, type OfflineSeed } from './offline-seed';
import type { Agent, AlertRule, ConsoleUser } from './types';

/** The one endpoint list of the console: Access, Toolboxes and every endpoint picker. */
export function useEndpointList(): OfflineSeed<Agent> {
  return useListSource(useConsoleData().endpoints);
}

/** The rules of Alerts, with the demo rules as their offline seed. */
export function useAlertRuleList(): OfflineSeed<AlertRule> {
  return useListSource(useConsoleData().alertRules);
}

/** The technicians of Admin, with the demo accounts as their offline seed. */
export function useUserList(): OfflineSeed<ConsoleUser> {
  return useListSource(useConsoleData().users);
}
