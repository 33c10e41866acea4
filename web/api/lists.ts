import { normaliseAlertRule } from './alert-rule-record';
import { api } from './client';
import { normaliseAgents, normaliseList } from './records';
import type { Agent, AlertRule, ConsoleUser } from './types';
import { normaliseUsers } from './user-record';

// Each list the views load, declared once: its call and its records made safe to show (a
// malformed record must not break a view). Their built-in rows are in console-data.tsx.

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
