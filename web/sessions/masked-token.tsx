import type { SessionGrant } from './types';

const MASK = '••••••••••••';

/**
 * A grant's session token, masked. The token is a credential: its value never reaches the
 * page, and the mask has a fixed length so it does not tell the token's length either.
 * A grant without a token shows the em dash of an absent value.
 */
export function MaskedToken({ grant }: { grant: Pick<SessionGrant, 'session_token'> }): JSX.Element {
  const token: unknown = grant.session_token;
  if (typeof token !== 'string' || token === '') {
    return <span>—</span>;
  }
  return (
    <span className="masked-token" title="Session token (hidden)" role="img">
      {MASK}
    </span>
  );
}

/**
 * Where a grant's session is reached, as term and value pairs of a `dl`: the rendezvous
 * address and the masked session token.
 */
export function GrantAddress({
  grant,
}: {
  grant: Pick<SessionGrant, 'rendezvous_url' | 'session_token'>;
}): JSX.Element {
  return (
    <>
      <dt>rendezvous_url</dt>
      <dd>{grant.rendezvous_url ?? '—'}</dd>
      <dt>session_token</dt>
      <dd>
        <MaskedToken grant={grant} />
      </dd>
    </>
  );
}
