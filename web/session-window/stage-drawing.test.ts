import { describe, expect, it } from 'vitest';
import { recordingContext } from './canvas-recorder.fixture';
import { themeToken } from '../theme/theme-styles.fixture';
import { drawStage, type StageToken, type StageView } from './stage-drawing';

const colour = (token: StageToken): string => themeToken(token);

const view: StageView = { blanked: false, inputControl: false, monitor: 'all', scale: 'Fit to window' };

describe('stage drawing', () => {
  it.each<[string, StageView, string[]]>([
    [
      'the placeholder with the view-only status line',
      view,
      [
        'rect #000 0,0,1280,720',
        'text #4c8bf5 16px system-ui center 640,352 Video channel (§3, ch1) — awaiting first frame',
        'text #93a1b1 12px system-ui center 640,376 view-only · monitor:all · Fit to window',
      ],
    ],
    [
      'the status line under control on monitor 2 at 125%',
      { ...view, inputControl: true, monitor: '2', scale: '125%' },
      [
        'rect #000 0,0,1280,720',
        'text #4c8bf5 16px system-ui center 640,352 Video channel (§3, ch1) — awaiting first frame',
        'text #93a1b1 12px system-ui center 640,376 control · monitor:2 · 125%',
      ],
    ],
    [
      'only the blanked notice when blanked',
      { ...view, blanked: true, inputControl: true },
      ['rect #111 0,0,1280,720', 'text #f85149 16px system-ui center 640,360 Remote screen BLANKED (privacy)'],
    ],
  ])("draws %s in the theme's stage colours", (_name, v, calls) => {
    const ctx = recordingContext();
    drawStage(ctx, v, colour);
    expect(ctx.calls).toEqual(calls);
    expect(ctx.textBaseline).toBe('alphabetic');
  });
});
