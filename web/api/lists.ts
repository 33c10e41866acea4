import { demoAgents, demoAlertRules, demoUsers } from '../demo';
import { normaliseAlertRule } from './alert-rule-record';
import { api } from './client';
import { useOfflineSeed, type OfflineSeed } from './offline-seed';
import { normaliseAgents, normaliseList } from './records';
import type { Agent, AlertRule, ConsoleUser } from './types';
import { normaliseUsers } from './user-record';

// Each list the views load, declared once: its call, its records made safe to show (a
// malformed record must not break a view), and the demo table shown when no server answers.

/** GET /agents, the endpoints. */
export async function loadEndpoints(): Promise<Agent[]> {
  return normaliseAgents(await api.listAgents());
}

/** GET /alert-rules, the alert rules. */
export async function loadAlertRules(): Promise<AlertRule[]> {
  return normaliseList(await api.listAlertRules(), (r) => normaliseAlertRule(r));
}

/** GET /users, the technician accounts. */
export async function loadUsers(): Promise<ConsoleUser[]> {
  return normaliseUsers(await api.listUsers());
}

/** The endpoint list of Access and Toolboxes, with the demo endpoints as its offline seed. */
export function useEndpointList(): OfflineSeed<Agent> {
  return useOfflineSeed(loadEndpoints, demoAgents, 'GET /agents');
}

/** The rules of Alerts, with the demo rules as their offline seed. */
export function useAlertRuleList(): OfflineSeed<AlertRule> {
  return useOfflineSeed(loadAlertRules, demoAlertRules, 'GET /alert-rules');
}

/** The technicians of Admin, with the demo accounts as their offline seed. */
export function useUserList(): OfflineSeed<ConsoleUser> {
  return useOfflineSeed(loadUsers, demoUsers, 'GET /users');
}
