import { describe, expect, it } from 'vitest';
import { recordingContext } from './canvas-recorder.fixture';
import { drawStage, type StageView } from './stage-drawing';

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
  ])('draws %s', (_name, v, calls) => {
    const ctx = recordingContext();
    drawStage(ctx, v);
    expect(ctx.calls).toEqual(calls);
    expect(ctx.textBaseline).toBe('alphabetic');
  });
});
