export { ApiClient, ApiError, NotJsonAnswerError, RequestTimeoutError, api, requestTimeoutMs } from './client';
export type { ApiClientOptions } from './client';
export { failureKind, failureText, offlineParts, type FailureKind } from './failure';
export { OfflineNote, SeedRefreshButton, useListSource, useOfflineSeed } from './offline-seed';
export type { OfflineSeed } from './offline-seed';
export {
  booleanField,
  isRecord,
  normaliseAgent,
  normaliseAgents,
  normaliseList,
  numberField,
  textField,
  textListField,
  type RawRecord,
} from './records';
export { normaliseAlertRule } from './alert-rule-record';
export { normaliseUser, normaliseUsers } from './user-record';
export type * from './types';
export { loadAlertRules, loadEndpoints, loadUsers } from './lists';
export { useAlertRuleList, useEndpointList, useUserList } from './list-hooks';
export { ListSource, type ListState } from './list-source';
export { ConsoleDataProvider, createConsoleData, readMarked, useConsoleData, type ConsoleData } from './console-data';
export { ProvenanceMark, provenanceTexts, type Provenance } from './provenance';
export * from './samples';
export { postScript, readScriptAnswer, type ScriptResult } from './script-request';
export { useBannerHandOff, useRequestBanner, type BannerHandOff, type RequestBanner } from './banner';
export { ASSISTANT_PATH, answerText, assistantBody, queryAssistant, type AssistantClient } from './assistant-request';
export { keptRule, localRuleId, saveAlertRule, savedRule, type SentRule } from './saved-rule';
