export { ChannelId, type ChannelFrame, type FramePayload, type SessionGrant, type SessionKind } from './types';
export { CHANNEL_LOG_LIMIT, SessionChannel, frameLabel } from './channel';
export {
  grantFromAnswer,
  openSession,
  presentJoinGrant,
  sessionCall,
  sessionFailureText,
  stubGrant,
  supportJoinGrant,
  type OpenedSession,
  type SessionClient,
  type SessionRequest,
} from './grants';
export { MaskedToken } from './masked-token';
export { RemoteSessionWindow, type RemoteSessionWindowProps } from './remote-session-window';
export {
  useBannerHandOff,
  useSessionOpener,
  type BannerHandOff,
  type OpenGrant,
  type SessionOpener,
} from './use-session-opener';
