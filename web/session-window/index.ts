export { ChannelId, type ChannelFrame, type FramePayload } from './channel-types';
export { CHANNEL_LOG_LIMIT, SessionChannel, frameLabel } from './channel';
export { ContainedSessionWindow, OpenedSessionWindow } from './contained-session-window';
export { RemoteSessionWindow, type RemoteSessionWindowProps } from './remote-session-window';
export {
  readSessionDefaults,
  sessionDefaultLabels,
  writeSessionDefaults,
  type SessionDefaults,
} from './session-defaults';
