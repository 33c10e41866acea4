import { describe, expect, it } from 'vitest';
import * as demo from './data';
import { deepFreeze } from './deep-freeze';

const tables = Object.entries(demo);

function everyNestedObject(value: unknown, out: object[] = []): object[] {
  if (value !== null && typeof value === 'object') {
    out.push(value);
    for (const child of Object.values(value)) everyNestedObject(child, out);
  }
  return out;
}

describe('demo tables', () => {
  it.each(tables)('%s is frozen all the way down', (_name, table) => {
    const nested = everyNestedObject(table);
    expect(nested.length).toBeGreaterThan(0);
    for (const node of nested) expect(Object.isFrozen(node)).toBe(true);
  });

  it.each([
    ['demoAgents', demo.demoAgents, 4],
    ['demoTelemetry', Object.keys(demo.demoTelemetry), 4],
    ['demoMachineNotes', Object.keys(demo.demoMachineNotes), 1],
    ['demoSessions', demo.demoSessions, 4],
    ['demoChats', Object.keys(demo.demoChats), 2],
    ['demoRecordings', Object.keys(demo.demoRecordings), 4],
    ['demoUsers', demo.demoUsers, 3],
    ['demoTechGroups', demo.demoTechGroups, 3],
    ['demoAlertRules', demo.demoAlertRules, 3],
    ['demoAlertGroups', demo.demoAlertGroups, 5],
    ['serverEventTypes', demo.serverEventTypes, 16],
    ['demoQueue', demo.demoQueue, 2],
    ['demoActiveSupport', demo.demoActiveSupport, 1],
    ['demoInvitations', demo.demoInvitations, 2],
    ['demoNotifications', demo.demoNotifications, 4],
  ] as const)('%s holds its rows', (_name, rows, count) => {
    expect(rows).toHaveLength(count);
  });

  it('gives the rail badges their figures: 4 open sessions, 2 unread notifications', () => {
    const sessions = Object.values(demo.demoTelemetry).reduce((sum, t) => sum + t.session_count, 0);
    expect(sessions).toBe(4);
    expect(demo.demoNotifications.filter((n) => !n.read)).toHaveLength(2);
  });

  it('keeps every telemetry key on a demo endpoint and every series at 12 samples ending at the current value', () => {
    const ids = demo.demoAgents.map((a) => a.machine_id);
    expect(Object.keys(demo.demoTelemetry)).toEqual(ids);
    for (const t of Object.values(demo.demoTelemetry)) {
      expect(t.cpu_series).toHaveLength(12);
      expect(t.mem_series).toHaveLength(12);
      expect(t.cpu_series.at(-1)).toBe(t.cpu_pct);
      expect(t.mem_series.at(-1)).toBe(t.mem_pct);
    }
  });

  it('lets every alert group name only rules that exist', () => {
    const ruleIds = new Set(demo.demoAlertRules.map((r) => r.id));
    for (const g of demo.demoAlertGroups) for (const id of g.ruleIds) expect(ruleIds.has(id)).toBe(true);
  });

  it('rejects edits to a table in place', () => {
    const rows = demo.demoNotifications as unknown as { read: boolean }[];
    expect(() => {
      rows[0].read = true;
    }).toThrow(TypeError);
    expect(() => rows.push({ read: false })).toThrow(TypeError);
  });

  it('deepFreeze leaves primitives alone and returns its argument', () => {
    const obj = { a: [1, { b: 2 }] };
    expect(deepFreeze(obj)).toBe(obj);
    expect(deepFreeze(3)).toBe(3);
    expect(deepFreeze(null)).toBeNull();
  });
});
