export { ApiClient, ApiError, api } from './client';
export type { ApiClientOptions } from './client';
export { failureText } from './failure';
