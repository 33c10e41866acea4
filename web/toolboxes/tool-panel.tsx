import { ToggleGroup } from '../ui';
import { entitiesText, type Tool, type Toolbox } from './toolbox-table';

export interface ToolPanelProps {
  toolboxes: readonly Toolbox[];
  toolbox: Toolbox;
  tool: Tool;
  onToolbox: (id: string) => void;
  onTool: (id: string) => void;
}

/** The "Toolbox & tool" panel: the choice of tool and what it will run. */
export function ToolPanel({ toolboxes, toolbox, tool, onToolbox, onTool }: ToolPanelProps): JSX.Element {
  return (
    <section className="panel" aria-labelledby="toolbox-heading">
      <h3 id="toolbox-heading">Toolbox &amp; tool</h3>
      <div className="toolbar">
        <ToggleGroup
          label="Toolbox"
          options={toolboxes.map((b) => ({ key: b.id, label: b.name }))}
          value={toolbox.id}
          onChange={onToolbox}
        />
        <select className="select" aria-label="Tool" value={tool.id} onChange={(e) => onTool(e.target.value)}>
          {toolbox.tools.map((t) => (
            <option key={t.id} value={t.id}>
              {t.name}
            </option>
          ))}
        </select>
      </div>
      <dl className="kv">
        <dt>script</dt>
        <dd>{tool.script}</dd>
        <dt>entities (§4)</dt>
        <dd>{entitiesText(tool.entities)}</dd>
        <dt>phase_hints</dt>
        <dd>{tool.phase_hints.join(', ')}</dd>
      </dl>
      <p className="muted">
        Entity parameters are cryptographically locked by a server-signed Permission Set (§4); the agent halts execution
        on signature mismatch, blocking localhost hijack of the elevated context.
      </p>
    </section>
  );
}
