/** Channel numbers of the multiplexed session channel. */
export const ChannelId = {
  INPUT: 2,
  TERMINAL: 3,
  FILE: 4,
  TUNNEL: 5,
  CONTROL: 6,
} as const;
export type ChannelId = (typeof ChannelId)[keyof typeof ChannelId];

export type FramePayload = Readonly<Record<string, unknown>>;

/** One frame on a channel; t is the time of sending in milliseconds since the epoch. */
export interface ChannelFrame {
  readonly channel: number;
  readonly payload: FramePayload;
  readonly t: number;
}

export type FrameListener = (frame: ChannelFrame) => void;
