export type { SessionGrant } from './types';
export { presentJoinGrant, supportJoinGrant } from './grants';
export { GrantAddress } from './masked-token';
export { useSessionOpener, type OpenGrant } from './use-session-opener';
