/** `text` made well formed: each lone surrogate (valid in JSON, not in UTF-8 or a URI) becomes U+FFFD. */
export function wellFormed(text: string): string {
  return text.replace(/\p{Cs}/gu, '\uFFFD');
}

/**
 * `text` percent-encoded as one URI path segment, or null when no segment can carry it:
 * "." and ".." are path steps that every URL parser resolves, even when percent-encoded.
 * Never throws: a lone surrogate is sent as U+FFFD.
 */
export function pathSegment(text: string): string | null {
  return text === '.' || text === '..' ? null : encodeURIComponent(wellFormed(text));
}

/** The failure of a call whose identifier cannot be one segment of its address; nothing was sent. */
export class PathSegmentError extends Error {
  constructor(text: string) {
    super(`the identifier "${text}" cannot be sent as part of an address`);
    this.name = 'PathSegmentError';
  }
}

/** `pathSegment`, failing with PathSegmentError where it gives null. */
export function requiredPathSegment(text: string): string {
  const segment = pathSegment(text);
  if (segment === null) throw new PathSegmentError(text);
  return segment;
}
