import { useEffect, useRef, type ReactNode } from 'react';
import { TabPanel, TextSubmitForm } from '../ui';
import { fileActions, modeTabsId } from './session-options';
import { STAGE_HEIGHT, STAGE_WIDTH, drawStage, stageStatusLine, type StageView } from './stage-drawing';
import type { RemoteSession } from './use-remote-session';
import type { SessionGrant } from '../sessions';

/** A stage panel: light grey text under a white heading. */
function StagePanel({ title, children }: { title: string; children: ReactNode }): JSX.Element {
  return (
    <div className="stage-panel">
      <h3>{title}</h3>
      {children}
    </div>
  );
}

/**
 * The stage: the drawn video placeholder, the file transfer panel or the terminal. The stage is
 * drawn again when the grant changes.
 */
export function SessionStage({ remote, grant }: { remote: RemoteSession; grant: SessionGrant }): JSX.Element {
  const { mode, actions } = remote;
  return (
    <TabPanel idPrefix={modeTabsId} tab={mode} className="session-stage">
      {mode === 'desktop' && <StageCanvas view={remote} grant={grant} />}
      {mode === 'file' && (
        <StagePanel title="File Transfer (§3 channel 4)">
          <p className="muted">Bi-directional browser. Paths are canonicalized + allowlisted server-side (§7).</p>
          <div className="toolbar">
            {fileActions.map((a) => (
              <button
                key={a.op}
                type="button"
                className="btn secondary"
                onClick={() => actions.fileAction(a.op, a.path)}
              >
                {a.label}
              </button>
            ))}
          </div>
        </StagePanel>
      )}
      {mode === 'diag' && (
        <StagePanel title="Diagnostics / Terminal (§3 channel 3)">
          <TextSubmitForm
            label="Command"
            placeholder="command…"
            fieldClassName="min-w-320"
            value={remote.command}
            onValueChange={(text) => actions.set({ command: text })}
            onSubmit={actions.runCommand}
            submitLabel="Run"
          />
          <p className="muted">
            stdin frames stream over the terminal channel; stdout/stderr render here once §3 is wired.
          </p>
        </StagePanel>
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
    if (!ctx || !canvas.current) return;
    const style = getComputedStyle(canvas.current);
    drawStage(ctx, { blanked, inputControl, monitor, scale }, (token) => style.getPropertyValue(token).trim());
  }, [blanked, inputControl, monitor, scale, grant]);
  useEffect(() => {
    const el = canvas.current;
    // The desktop engine frees a dropped canvas's pixels (3.7 MB at this size) only when it
    // collects the element, which may be long after; a canvas of no size gives them back at once.
    return () => {
      if (el) el.width = el.height = 0;
    };
  }, []);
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
