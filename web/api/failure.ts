import { ApiError } from './client';

/**
 * The banner text of a failed call such as "GET /agents": the call, the status, ": " and
 * the message for an ApiError; the failure's own text otherwise (for an Error, its name
 * and message, as "TypeError: Failed to fetch").
 */
export function failureText(err: unknown, call: string): string {
  if (err instanceof ApiError) return `${call} ${err.status}: ${err.message}`;
  try {
    return String(err);
  } catch {
    // A thrown value without a text form (e.g. an object with a null prototype).
    return 'request failed';
  }
}
