import { describe, expect, it } from 'vitest';
import { appendFrame, frameLine } from './frame-log';
import type { ChannelFrame } from './channel-types';

const frame = (n: number): ChannelFrame => ({ channel: 6, payload: { op: `op${n}` }, t: n });

describe('appendFrame', () => {
  it.each([
    [0, 1, 1],
    [39, 40, 1],
    [40, 41, 1],
    [41, 41, 2],
    [42, 41, 3],
    [300, 41, 261],
  ])('after %i earlier frames the list holds %i, starting at frame %i', (earlier, length, first) => {
    let list: ChannelFrame[] = [];
    for (let i = 1; i <= earlier + 1; i++) list = appendFrame(list, frame(i));
    expect(list).toHaveLength(length);
    expect(list[0].t).toBe(first);
    expect(list.at(-1)?.t).toBe(earlier + 1);
  });

  it('leaves the earlier list as it was', () => {
    const before = [frame(1)];
    appendFrame(before, frame(2));
    expect(before).toEqual([frame(1)]);
  });
});

describe('frameLine', () => {
  it.each<[string, ChannelFrame, string]>([
    ['a short payload in full', { channel: 6, payload: { op: 'bye' }, t: 0 }, 'ch6 · control · bye · {"op":"bye"}'],
    [
      'the Ctrl key frame cut inside the mods list',
      { channel: 2, payload: { kind: 'key', code: 'ControlLeft', down: true, mods: ['ctrl'] }, t: 0 },
      'ch2 · input · key · {"kind":"key","code":"ControlLeft","down":true,"mods":["ctrl',
    ],
    [
      'the RDP tunnel frame cut after localhost',
      {
        channel: 5,
        payload: { op: 'open', tunnel_id: 'tun-3389', target_host: 'localhost', target_port: 3389, service: 'RDP' },
        t: 0,
      },
      'ch5 · tunnel · open · {"op":"open","tunnel_id":"tun-3389","target_host":"localhost',
    ],
    ['a frame without payload', { channel: 9, t: 0 } as ChannelFrame, 'ch9 · ch9 · {}'],
  ])('shows %s', (_name, f, line) => {
    expect(frameLine(f)).toBe(line);
  });

  it('cuts the payload JSON at exactly 60 UTF-16 code units', () => {
    const line = frameLine({ channel: 3, payload: { stream: 'stdin', data: 'x'.repeat(100) }, t: 0 });
    const json = line.slice('ch3 · terminal · stdin · '.length);
    expect(json).toHaveLength(60);
    expect(json).toBe(`{"stream":"stdin","data":"${'x'.repeat(34)}`);
  });
});
