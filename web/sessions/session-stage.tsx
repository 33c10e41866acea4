import { useEffect, useRef, type CSSProperties } from 'react';
import { TabPanel } from '../ui';
import { fileActions, modeTabsId, type SessionMode } from './session-options';
import { STAGE_HEIGHT, STAGE_WIDTH, drawStage, stageStatusLine, type StageView } from './stage-drawing';
import type { SessionActions } from './use-remote-session';
import type { SessionGrant } from './types';

export interface SessionStageProps {
  mode: SessionMode;
  view: StageView;
  /** The grant being shown: the stage is drawn again when it changes. */
  grant: SessionGrant;
  command: string;
  actions: SessionActions;
}

const panelStyle: CSSProperties = { color: '#c3cdd8', padding: '1rem' };
const headingStyle: CSSProperties = { color: '#fff', marginTop: 0 };

/** The stage: the drawn video placeholder, the file transfer panel or the terminal. */
export function SessionStage({ mode, view, grant, command, actions }: SessionStageProps): JSX.Element {
  return (
    <TabPanel idPrefix={modeTabsId} tab={mode} className="session-stage">
      {mode === 'desktop' && <StageCanvas view={view} grant={grant} />}
      {mode === 'file' && (
        <div style={panelStyle}>
          <h3 style={headingStyle}>File Transfer (§3 channel 4)</h3>
          <p className="muted">Bi-directional browser. Paths are canonicalized + allowlisted server-side (§7).</p>
          <div className="toolbar">
            {fileActions.map((a) => (
              <button key={a.op} type="button" className="btn secondary" onClick={() => actions.fileAction(a.op, a.path)}>
                {a.label}
              </button>
            ))}
          </div>
        </div>
      )}
      {mode === 'diag' && (
        <div style={panelStyle}>
          <h3 style={headingStyle}>Diagnostics / Terminal (§3 channel 3)</h3>
          <form
            className="toolbar"
            onSubmit={(e) => {
              e.preventDefault();
              actions.runCommand();
            }}
          >
            <input
              aria-label="Command"
              placeholder="command…"
              style={{ minWidth: 320 }}
              value={command}
              onChange={(e) => actions.setCommand(e.target.value)}
            />
            <button type="submit" className="btn">
              Run
            </button>
          </form>
          <p className="muted">stdin frames stream over the terminal channel; stdout/stderr render here once §3 is wired.</p>
        </div>
      )}
    </TabPanel>
  );
}

function StageCanvas({ view, grant }: { view: StageView; grant: SessionGrant }): JSX.Element {
  const canvas = useRef<HTMLCanvasElement>(null);
  const { blanked, inputControl, monitor, scale } = view;
  useEffect(() => {
    // Without a 2D context (no drawing surface available) the stage stays black.
    const ctx = canvas.current?.getContext('2d');
    if (ctx) drawStage(ctx, { blanked, inputControl, monitor, scale });
  }, [blanked, inputControl, monitor, scale, grant]);
  const shown = blanked
    ? 'Remote screen BLANKED (privacy)'
    : `Video channel (§3, ch1) — awaiting first frame. ${stageStatusLine(view)}`;
  return (
    <canvas
      ref={canvas}
      className="session-canvas"
      width={STAGE_WIDTH}
      height={STAGE_HEIGHT}
      role="img"
      aria-label={shown}
    />
  );
}
