import { describe, expect, it } from 'vitest';
import { currentTool, currentToolbox, demoToolboxes, entitiesText, scriptBody } from './toolbox-table';

describe('the toolbox table', () => {
  it.each([
    ['tb-maint', 't-disk', 'Maintenance', 'Disk Cleanup'],
    ['tb-maint', 't-logs', 'Maintenance', 'Collect Event Logs'],
    ['tb-sec', 't-patch', 'Security', 'Install Pending Patches'],
    ['tb-sec', 't-disk', 'Security', 'AV Quick Scan'],
    ['tb-gone', 't-spool', 'Maintenance', 'Clear Print Spooler'],
    ['', '', 'Maintenance', 'Disk Cleanup'],
  ])('toolbox %j and tool %j give %s / %s', (toolboxId, toolId, toolbox, tool) => {
    const box = currentToolbox(demoToolboxes, toolboxId);
    expect(box.name).toBe(toolbox);
    expect(currentTool(box, toolId).name).toBe(tool);
  });

  it('keeps the spooler script with single backslashes', () => {
    expect(currentTool(demoToolboxes[0], 't-spool').script).toBe(
      String.raw`net stop spooler; del /Q %systemroot%\System32\spool\PRINTERS\*; net start spooler`,
    );
  });

  it.each([
    [[], 'none'],
    [[{ name: 'Emails', value: 'ops@example.org' }], '@Emails(ops@example.org)'],
    [
      [
        { name: 'A', value: '1' },
        { name: 'B', value: '' },
      ],
      '@A(1), @B()',
    ],
  ])('entities %j read %j', (entities, text) => {
    expect(entitiesText(entities)).toBe(text);
  });

  it('builds the body with script, entities and phase hints in that order, as copies', () => {
    const tool = currentTool(demoToolboxes[0], 't-logs');
    const body = scriptBody(tool);
    expect(Object.keys(body)).toEqual(['script', 'entities', 'phase_hints']);
    expect(body).toEqual({ script: tool.script, entities: tool.entities, phase_hints: tool.phase_hints });
    expect(body.entities[0]).not.toBe(tool.entities[0]);
  });
});
