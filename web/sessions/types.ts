/** The kinds of session the console asks for. */
export type SessionKind = 'access' | 'support';

/**
 * One open or joinable session. The three text fields are missing when the server's
 * answer lacked them (or held something that is not text); any further fields of the
 * server's answer ride along untouched.
 */
export interface SessionGrant {
  readonly session_id?: string;
  readonly rendezvous_url?: string;
  /** A credential: shown masked wherever a grant is shown, never its value. */
  readonly session_token?: string;
  readonly kind: SessionKind;
  readonly [field: string]: unknown;
}
