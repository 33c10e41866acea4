export type { SessionGrant, SessionKind } from './types';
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
export {
  useBannerHandOff,
  useSessionOpener,
  type BannerHandOff,
  stubNotice,
  type OpenGrant,
  type SessionOpener,
} from './use-session-opener';
