export { ApiClient, ApiError, api } from './client';
export type { ApiClientOptions } from './client';
export { failureText } from './failure';
export { ErrorBanner, OfflineNote, SeedRefresh, SeedRefreshButton, useOfflineSeed } from './offline-seed';
export type { OfflineSeed } from './offline-seed';
