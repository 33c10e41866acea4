import { frameLabel } from './channel';
import type { ChannelFrame } from './channel-types';

/** The session window lists at most this many frames (independently of the channel's log). */
export const FRAME_LIST_LIMIT = 41;
/** Each listed frame shows this many UTF-16 code units of its payload's JSON. */
export const PAYLOAD_CUT = 60;

/** The frame list after a new frame: its 40 newest earlier entries, then the frame. */
export function appendFrame(list: readonly ChannelFrame[], frame: ChannelFrame): ChannelFrame[] {
  return [...list.slice(-(FRAME_LIST_LIMIT - 1)), frame];
}

/** One line of the frame log: channel, label and the start of the payload as compact JSON. */
export function frameLine(frame: ChannelFrame): string {
  const json = JSON.stringify(frame.payload ?? {});
  return `ch${frame.channel} · ${frameLabel(frame)} · ${json.slice(0, PAYLOAD_CUT)}`;
}
