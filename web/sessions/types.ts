/** The kinds of session the console asks for. */
export type SessionKind = 'access' | 'support';

/**
 * One open or joinable session. The three text fields are missing when the server's
 * answer lacked them (or held something that is not text); any further fields of the
 * server's answer ride along untouched.
 */
export interface SessionGrant {
  readonly session_id?: string;
  readonly rendezvous_url?: string;
  /** A credential: shown masked wherever a grant is shown, never its value. */
  readonly session_token?: string;
  readonly kind: SessionKind;
  readonly [field: string]: unknown;
}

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
