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
export { GrantAddress, MaskedToken } from './masked-token';
export { useSessionOpener, stubNotice, type OpenGrant, type SessionOpener } from './use-session-opener';
