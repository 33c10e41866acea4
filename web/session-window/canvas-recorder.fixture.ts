import type { StageContext } from './stage-drawing';

// Test helper: jsdom has no 2D context, so drawing is checked against this recorder.

/** Records what is drawn: each fill with the style and font in force. */
export function recordingContext(): StageContext & { calls: string[] } {
  const calls: string[] = [];
  const ctx = {
    calls,
    fillStyle: '' as CanvasRenderingContext2D['fillStyle'],
    font: '',
    textAlign: 'start' as CanvasTextAlign,
    textBaseline: 'alphabetic' as CanvasTextBaseline,
    fillRect(x: number, y: number, w: number, h: number) {
      calls.push(`rect ${String(ctx.fillStyle)} ${x},${y},${w},${h}`);
    },
    fillText(text: string, x: number, y: number) {
      calls.push(`text ${String(ctx.fillStyle)} ${ctx.font} ${ctx.textAlign} ${x},${y} ${text}`);
    },
  };
  return ctx;
}
