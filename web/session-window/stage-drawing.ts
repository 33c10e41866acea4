export const STAGE_WIDTH = 1280;
export const STAGE_HEIGHT = 720;

/** What the stage drawing depends on. */
export interface StageView {
  readonly blanked: boolean;
  readonly inputControl: boolean;
  readonly monitor: string;
  readonly scale: string;
}

/** The part of a 2D drawing context that the stage uses. */
export type StageContext = Pick<
  CanvasRenderingContext2D,
  'fillStyle' | 'font' | 'textAlign' | 'textBaseline' | 'fillRect' | 'fillText'
>;

/** The theme's tokens of the stage's colours: it stays dark in both themes, like the remote screen it stands for. */
export type StageToken = '--stage-bg' | '--stage-blanked' | '--stage-caption' | '--stage-alert' | '--stage-status';

export function stageStatusLine(view: StageView): string {
  return `${view.inputControl ? 'control' : 'view-only'} · monitor:${view.monitor} · ${view.scale}`;
}

/** Draws the placeholder for the video channel, or the blanked screen. */
export function drawStage(ctx: StageContext, view: StageView, colour: (token: StageToken) => string): void {
  const centre = STAGE_WIDTH / 2;
  ctx.fillStyle = colour(view.blanked ? '--stage-blanked' : '--stage-bg');
  ctx.fillRect(0, 0, STAGE_WIDTH, STAGE_HEIGHT);
  ctx.textAlign = 'center';
  ctx.textBaseline = 'alphabetic';
  if (view.blanked) {
    ctx.fillStyle = colour('--stage-alert');
    ctx.font = '16px system-ui';
    ctx.fillText('Remote screen BLANKED (privacy)', centre, 360);
    return;
  }
  ctx.fillStyle = colour('--stage-caption');
  ctx.font = '16px system-ui';
  ctx.fillText('Video channel (§3, ch1) — awaiting first frame', centre, 352);
  ctx.fillStyle = colour('--stage-status');
  ctx.font = '12px system-ui';
  ctx.fillText(stageStatusLine(view), centre, 376);
}
