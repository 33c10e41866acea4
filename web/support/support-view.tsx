import { RemoteSessionWindow, supportJoinGrant, useSessionOpener } from '../sessions';
import { ErrorBanner, TextSubmitForm } from '../ui';
import { InvitationsPanel } from './invitations-panel';
import { ActiveSessions, WaitingCustomers } from './queue-panels';
import { useSupportQueue } from './use-support-queue';

/** The Support section: the waiting customers, the running sessions, invitations and Connect by code. */
export function SupportView(): JSX.Element {
  const opener = useSessionOpener();
  const { queue, running, taking, take, terminate } = useSupportQueue(opener);

  const request = (input: string): void => opener.start({ flow: 'support-request', input }, input);

  return (
    <div>
      <ErrorBanner text={opener.banner ?? ''} />
      <WaitingCustomers queue={queue} taking={taking} onTake={take} />
      <ActiveSessions running={running} onJoin={(s) => opener.show(supportJoinGrant(s.id))} onTerminate={terminate} />
      <InvitationsPanel />
      <section className="panel">
        <h3>Connect by code (attended)</h3>
        <p className="muted">
          The customer applet on the endpoint approves the request (POST /sessions/{'{id}'}/approve) before the session opens.
        </p>
        <TextSubmitForm
          label="Machine id or access code"
          placeholder="machine-id or access code"
          submitLabel="Request session"
          onSubmit={request}
        />
      </section>
      {opener.open && <RemoteSessionWindow key={opener.open.seq} session={opener.open.grant} onClose={opener.close} />}
    </div>
  );
}
