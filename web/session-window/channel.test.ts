import { describe, expect, it, vi } from 'vitest';
import { ChannelId, SessionChannel, frameLabel, type ChannelFrame } from './channel';

const grant = { session_id: 's-1', rendezvous_url: 'wss://h/x', session_token: 'tok', kind: 'access' } as const;

function clockFrom(start: number): () => number {
  let t = start;
  return () => t++;
}

describe('SessionChannel log and listener', () => {
  it('keeps the 200 newest frames after 201 sends while the listener hears all 201', () => {
    const channel = new SessionChannel(grant, clockFrom(1000));
    const heard: ChannelFrame[] = [];
    channel.onFrame((f) => heard.push(f));
    for (let i = 1; i <= 201; i++) channel.terminal(`cmd ${i}`);
    expect(heard).toHaveLength(201);
    expect(channel.log).toHaveLength(200);
    expect(channel.log[0].payload.data).toBe('cmd 2');
    expect(channel.log[199].payload.data).toBe('cmd 201');
  });

  it('logs frames sent before any listener and tells only the latest listener', () => {
    const channel = new SessionChannel(grant);
    channel.control('elevate');
    const first = vi.fn();
    const second = vi.fn();
    channel.onFrame(first);
    channel.onFrame(second);
    const frame = channel.control('restart');
    expect(channel.log.map((f) => f.payload.op)).toEqual(['elevate', 'restart']);
    expect(first).not.toHaveBeenCalled();
    expect(second).toHaveBeenCalledExactlyOnceWith(frame);
  });

  it('has told the listener and logged the frame before send returns', () => {
    const channel = new SessionChannel(grant, () => 42);
    let seenInLog = -1;
    channel.onFrame(() => (seenInLog = channel.log.length));
    const frame = channel.send(9, { any: 1 });
    expect(seenInLog).toBe(1);
    expect(frame).toEqual({ channel: 9, payload: { any: 1 }, t: 42 });
  });

  it('starts empty, unconnected, without listener, holding its grant', () => {
    const channel = new SessionChannel(grant);
    expect(channel.log).toEqual([]);
    expect(channel.connected).toBe(false);
    expect(channel.listener).toBeNull();
    expect(channel.handle).toBe(grant);
  });
});

describe('shorthand operations', () => {
  const channel = new SessionChannel(grant);
  it.each<[string, () => ChannelFrame, number, [string, unknown][]]>([
    [
      'control with extra fields',
      () => channel.control('quality', { input_enabled: true }),
      ChannelId.CONTROL,
      [
        ['op', 'quality'],
        ['input_enabled', true],
      ],
    ],
    [
      'control whose extra op replaces the fixed one in place',
      () => channel.control('clipboard', { op: 'set', text: 'hi', mode: 'bidir' }),
      ChannelId.CONTROL,
      [
        ['op', 'set'],
        ['text', 'hi'],
        ['mode', 'bidir'],
      ],
    ],
    [
      'mouse with defaults',
      () => channel.mouse(10, 20),
      ChannelId.INPUT,
      [
        ['kind', 'mouse'],
        ['x', 10],
        ['y', 20],
        ['buttons', 0],
        ['wheel', 0],
      ],
    ],
    [
      'key without modifiers',
      () => channel.key('Delete', false),
      ChannelId.INPUT,
      [
        ['kind', 'key'],
        ['code', 'Delete'],
        ['down', false],
        ['mods', []],
      ],
    ],
    [
      'key with modifiers',
      () => channel.key('AltLeft', true, ['ctrl', 'alt']),
      ChannelId.INPUT,
      [
        ['kind', 'key'],
        ['code', 'AltLeft'],
        ['down', true],
        ['mods', ['ctrl', 'alt']],
      ],
    ],
    [
      'terminal',
      () => channel.terminal('ls\n'),
      ChannelId.TERMINAL,
      [
        ['stream', 'stdin'],
        ['data', 'ls\n'],
      ],
    ],
    [
      'file with an extra field and a path override',
      () => channel.file('put', '/tmp/a', { size: 3, path: '/tmp/b' }),
      ChannelId.FILE,
      [
        ['op', 'put'],
        ['path', '/tmp/b'],
        ['size', 3],
      ],
    ],
    [
      'tunnel with a service',
      () => channel.tunnel('open', 'tun-3389', 'localhost', 3389, { service: 'RDP' }),
      ChannelId.TUNNEL,
      [
        ['op', 'open'],
        ['tunnel_id', 'tun-3389'],
        ['target_host', 'localhost'],
        ['target_port', 3389],
        ['service', 'RDP'],
      ],
    ],
  ])('%s', (_name, act, channelNo, fields) => {
    const frame = act();
    expect(frame.channel).toBe(channelNo);
    expect(Object.entries(frame.payload)).toEqual(fields);
    expect(channel.log.at(-1)).toBe(frame);
  });
});

describe('frameLabel', () => {
  const frame = (channel: number, payload?: Record<string, unknown>): ChannelFrame =>
    ({ channel, payload, t: 0 }) as ChannelFrame;
  it.each<[ChannelFrame, string]>([
    [frame(2, { kind: 'key' }), 'input · key'],
    [frame(2, { kind: 'mouse' }), 'input · mouse'],
    [frame(3, { stream: 'stderr', data: 'x' }), 'terminal · stdin'],
    [frame(3), 'terminal · stdin'],
    [frame(4, { op: 'mkdir', path: '/tmp' }), 'file · mkdir'],
    [frame(5, { op: 'open' }), 'tunnel · open'],
    [frame(6, { op: 'set', text: '', mode: 'off' }), 'control · set'],
    [frame(6), 'control · '],
    [frame(6, { op: { nested: true } }), 'control · '],
    [frame(9, { op: 'x' }), 'ch9'],
    [frame(1, {}), 'ch1'],
  ])('labels %j as %s', (f, label) => {
    expect(frameLabel(f)).toBe(label);
  });
});
