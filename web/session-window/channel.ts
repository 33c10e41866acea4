import type { SessionGrant } from '../sessions';
import { ChannelId, type ChannelFrame, type FrameListener, type FramePayload } from './channel-types';

export { ChannelId };
export type { ChannelFrame, FrameListener, FramePayload, SessionGrant };

/** The channel keeps at most this many frames, the newest ones. */
export const CHANNEL_LOG_LIMIT = 200;

type Extra = Readonly<Record<string, unknown>>;

/**
 * Multiplexes a session's actions onto numbered channels. There is no transport: each
 * frame is kept in a bounded log and reported to the one listener, synchronously.
 */
export class SessionChannel {
  readonly handle: SessionGrant;
  /** Whether a transport is attached; the console has none, so this stays false. */
  readonly connected: boolean = false;
  #log: ChannelFrame[] = [];
  #listener: FrameListener | null = null;
  readonly #now: () => number;

  constructor(handle: SessionGrant, now: () => number = Date.now) {
    this.handle = handle;
    this.#now = now;
  }

  /** The frames sent, oldest first; at most 200. */
  get log(): readonly ChannelFrame[] {
    return this.#log;
  }

  get listener(): FrameListener | null {
    return this.#listener;
  }

  /** Makes `listener` the one party told of each frame, replacing any earlier one; null detaches. */
  onFrame(listener: FrameListener | null): void {
    this.#listener = listener;
  }

  send(channel: number, payload: FramePayload): ChannelFrame {
    const frame: ChannelFrame = { channel, payload, t: this.#now() };
    this.#log.push(frame);
    if (this.#log.length > CHANNEL_LOG_LIMIT) this.#log.shift();
    this.#listener?.(frame);
    return frame;
  }

  // Spreading the extra fields after the fixed ones keeps each fixed field in its place
  // while letting an extra field of the same name replace its value.

  control(op: string, extra: Extra = {}): ChannelFrame {
    return this.send(ChannelId.CONTROL, { op, ...extra });
  }

  mouse(x: number, y: number, buttons = 0, wheel = 0): ChannelFrame {
    return this.send(ChannelId.INPUT, { kind: 'mouse', x, y, buttons, wheel });
  }

  key(code: string, down: boolean, mods: readonly string[] = []): ChannelFrame {
    return this.send(ChannelId.INPUT, { kind: 'key', code, down, mods });
  }

  terminal(data: string): ChannelFrame {
    return this.send(ChannelId.TERMINAL, { stream: 'stdin', data });
  }

  file(op: string, path: string, extra: Extra = {}): ChannelFrame {
    return this.send(ChannelId.FILE, { op, path, ...extra });
  }

  tunnel(op: string, tunnel_id: string, target_host: string, target_port: number, extra: Extra = {}): ChannelFrame {
    return this.send(ChannelId.TUNNEL, { op, tunnel_id, target_host, target_port, ...extra });
  }
}

function fieldText(value: unknown): string {
  if (typeof value === 'string') return value;
  if (typeof value === 'number' || typeof value === 'boolean') return String(value);
  return '';
}

/** The frame's short label, from its channel and its payload. */
export function frameLabel(frame: ChannelFrame): string {
  const payload: FramePayload = frame.payload ?? {};
  switch (frame.channel) {
    case ChannelId.INPUT:
      return `input · ${fieldText(payload.kind)}`;
    case ChannelId.TERMINAL:
      return 'terminal · stdin';
    case ChannelId.FILE:
      return `file · ${fieldText(payload.op)}`;
    case ChannelId.TUNNEL:
      return `tunnel · ${fieldText(payload.op)}`;
    case ChannelId.CONTROL:
      return `control · ${fieldText(payload.op)}`;
    default:
      return `ch${frame.channel}`;
  }
}
