import { deepFreeze } from '../demo';

/** A named parameter passed with a tool's script. */
export interface ToolEntity {
  name: string;
  value: string;
}

export interface Tool {
  id: string;
  name: string;
  /** The command line or script run on the endpoint. */
  script: string;
  entities: ToolEntity[];
  /** Texts of the form "PRE:<step>" or "POST:<step>". */
  phase_hints: string[];
}

export interface Toolbox {
  id: string;
  name: string;
  /** At least one. */
  tools: Tool[];
}

/** The body of a script request, members in this order. */
export interface ScriptBody {
  script: string;
  entities: ToolEntity[];
  phase_hints: string[];
}

const operationsMailbox = 'it-ops@rookvale.example';

export const demoToolboxes: readonly Toolbox[] = deepFreeze([
  {
    id: 'tb-maint',
    name: 'Maintenance',
    tools: [
      {
        id: 't-disk',
        name: 'Disk Cleanup',
        script: 'ServerUtilsGetDiskUsage; cleanmgr /verylowdisk',
        entities: [],
        phase_hints: ['PRE:disk_usage', 'POST:log_file'],
      },
      {
        id: 't-spool',
        name: 'Clear Print Spooler',
        script: 'net stop spooler; del /Q %systemroot%\\System32\\spool\\PRINTERS\\*; net start spooler',
        entities: [],
        phase_hints: ['POST:log_file'],
      },
      {
        id: 't-logs',
        name: 'Collect Event Logs',
        script: 'ServerUtilsSendData(wevtutil epl System sys.evtx)',
        entities: [{ name: 'Emails', value: operationsMailbox }],
        phase_hints: ['POST:send_email'],
      },
    ],
  },
  {
    id: 'tb-sec',
    name: 'Security',
    tools: [
      {
        id: 't-av',
        name: 'AV Quick Scan',
        script: 'MpCmdRun.exe -Scan -ScanType 1',
        entities: [],
        phase_hints: ['POST:log_file'],
      },
      {
        id: 't-patch',
        name: 'Install Pending Patches',
        script: 'ServerUtilsInstallUpdates(security)',
        entities: [],
        phase_hints: ['PRE:update_list', 'POST:send_data'],
      },
    ],
  },
]);

/** The toolbox with that id, else the first toolbox. */
export function currentToolbox(toolboxes: readonly Toolbox[], id: string): Toolbox {
  return toolboxes.find((t) => t.id === id) ?? toolboxes[0];
}

/** The tool of the toolbox with that id, else the toolbox's first tool. */
export function currentTool(toolbox: Toolbox, id: string): Tool {
  return toolbox.tools.find((t) => t.id === id) ?? toolbox.tools[0];
}

/** "@Emails(address), …", or "none" for a tool without entities. */
export function entitiesText(entities: readonly ToolEntity[]): string {
  return entities.length === 0 ? 'none' : entities.map((e) => `@${e.name}(${e.value})`).join(', ');
}

/** What a run posts, copied from the tool so that later edits cannot reach a request in flight. */
export function scriptBody(tool: Tool): ScriptBody {
  return {
    script: tool.script,
    entities: tool.entities.map((e) => ({ name: e.name, value: e.value })),
    phase_hints: [...tool.phase_hints],
  };
}
