import { ApiError } from './client';
import { PathSegmentError } from './path-segment';

/**
 * How a call failed. `refused`: the server answered with an error status (an ApiError), or
 * the call could not be sent at all (an identifier that cannot be part of an address); its
 * text is shown and nothing is made up in its place. `unreachable`: no server answered (a
 * transport failure, the time limit, or an answer that was not the server's JSON); the view
 * falls back to its demo data or stub result.
 */
export type FailureKind = 'refused' | 'unreachable';

export function failureKind(err: unknown): FailureKind {
  return err instanceof ApiError || err instanceof PathSegmentError ? 'refused' : 'unreachable';
}

/** The failure's own text: an error's message (its name when that is empty), else its text form. */
function reasonOf(err: unknown): string {
  // Not only Error: a DOMException (an abort) is one only in some engines.
  if (err instanceof Error || err instanceof DOMException) return err.message || err.name;
  try {
    return String(err);
  } catch {
    // A thrown value without a text form (e.g. an object with a null prototype).
    return 'request failed';
  }
}

/**
 * The banner text of a failed call such as "GET /agents": for a refusal by the server the
 * call, the status, ": " and the message ("GET /agents 503: maintenance"); for a call that
 * could not be sent the call and the reason; otherwise it says that no server answered,
 * and why ("No server answered GET /agents (Failed to fetch)").
 */
export function failureText(err: unknown, call: string): string {
  if (err instanceof ApiError) return `${call} ${err.status}: ${err.message}`;
  if (err instanceof PathSegmentError) return `${call}: ${err.message}`;
  return `${unreachableLead}${call} (${reasonOf(err)})`;
}

const unreachableLead = 'No server answered ';

/**
 * A banner text that says no server answered, split into its plain words and the technical
 * reason in parentheses (with what follows it); null for any other text (a refusal).
 */
export function offlineParts(text: string): { plain: string; reason: string } | null {
  if (!text.startsWith(unreachableLead)) return null;
  const open = text.indexOf(' (');
  return open < 0 ? { plain: text, reason: '' } : { plain: text.slice(0, open), reason: text.slice(open) };
}
