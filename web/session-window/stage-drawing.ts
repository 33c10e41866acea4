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

/** The stage's colours: it stays dark in both themes, like the remote screen it stands for. */
export interface StagePalette {
  readonly background: string;
  readonly blanked: string;
  readonly caption: string;
  readonly alert: string;
  readonly status: string;
}

/** The theme's token of each colour, and the colour drawn when the theme gives none. */
const stageTokens: Readonly<Record<keyof StagePalette, readonly [token: string, fallback: string]>> = {
  background: ['--stage-bg', '#000'],
  blanked: ['--stage-blanked', '#111'],
  caption: ['--stage-caption', '#4c8bf5'],
  alert: ['--stage-alert', '#f85149'],
  status: ['--stage-status', '#93a1b1'],
};

/** The palette from the theme's tokens, as `read` gives them (a custom property's value). */
export function stagePalette(read: (token: string) => string = () => ''): StagePalette {
  const entries = Object.entries(stageTokens).map(([key, [token, fallback]]) => [key, read(token).trim() || fallback]);
  return Object.fromEntries(entries) as unknown as StagePalette;
}

export function stageStatusLine(view: StageView): string {
  return `${view.inputControl ? 'control' : 'view-only'} · monitor:${view.monitor} · ${view.scale}`;
}

/** Draws the placeholder for the video channel, or the blanked screen. */
export function drawStage(ctx: StageContext, view: StageView, palette: StagePalette = stagePalette()): void {
  const centre = STAGE_WIDTH / 2;
  ctx.fillStyle = view.blanked ? palette.blanked : palette.background;
  ctx.fillRect(0, 0, STAGE_WIDTH, STAGE_HEIGHT);
  ctx.textAlign = 'center';
  ctx.textBaseline = 'alphabetic';
  if (view.blanked) {
    ctx.fillStyle = palette.alert;
    ctx.font = '16px system-ui';
    ctx.fillText('Remote screen BLANKED (privacy)', centre, 360);
    return;
  }
  ctx.fillStyle = palette.caption;
  ctx.font = '16px system-ui';
  ctx.fillText('Video channel (§3, ch1) — awaiting first frame', centre, 352);
  ctx.fillStyle = palette.status;
  ctx.font = '12px system-ui';
  ctx.fillText(stageStatusLine(view), centre, 376);
}
