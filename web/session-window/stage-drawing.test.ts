import { describe, expect, it } from 'vitest';
import { recordingContext } from './canvas-recorder.fixture';
import { drawStage, stagePalette, type StageView } from './stage-drawing';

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

  it("draws with the theme's stage tokens, each colour falling back on its own when a token is missing", () => {
    const tokens: Record<string, string> = {
      '--stage-bg': ' #010203 ',
      '--stage-caption': '#0a0b0c',
      '--stage-status': '',
    };
    const palette = stagePalette((token) => tokens[token] ?? '');
    expect(palette).toEqual({
      background: '#010203',
      blanked: '#111',
      caption: '#0a0b0c',
      alert: '#f85149',
      status: '#93a1b1',
    });
    const ctx = recordingContext();
    drawStage(ctx, view, palette);
    expect(ctx.calls.map((c) => c.split(' ').slice(0, 2).join(' '))).toEqual([
      'rect #010203',
      'text #0a0b0c',
      'text #93a1b1',
    ]);
  });
});
