import { useRef, useState } from 'react';
import { OfflineNote, useEndpointList } from '../api';
import { presentJoinGrant, useSessionOpener } from '../sessions';
import { ErrorBanner, TextSubmitForm, enterSubmits, useAfterRender } from '../ui';
import { LivePresentation } from './live-panels';
import { joinedList, presenterEndpoint, presenterList, type Participant } from './participants';

/**
 * The Present section: configure and start a presentation (brokered as a support session)
 * or join one by code; while live, its join invitation, presenter controls and participants.
 */
export function PresentationView(): JSX.Element {
  const opener = useSessionOpener();
  const endpoints = useEndpointList();
  const [title, setTitle] = useState('Ops walkthrough');
  const [endpoint, setEndpoint] = useState('');
  const [shareAudio, setShareAudio] = useState(true);
  const [allowControl, setAllowControl] = useState(false);
  const [participants, setParticipants] = useState<readonly Participant[]>([]);

  const grant = opener.open?.grant ?? null;
  const stub = opener.open?.stub ?? false;
  const starting = opener.pendingKey !== '';
  // Start and End presentation hand the focus to each other as the one replaces the other.
  const after = useAfterRender();
  const startButton = useRef<HTMLButtonElement>(null);
  const endButton = useRef<HTMLButtonElement>(null);
  const focusLater = (button: typeof endButton): void =>
    after(() => {
      button.current?.focus();
      return button.current !== null;
    });

  const start = (): void => {
    if (starting || grant) return;
    const presenter = presenterEndpoint(endpoint, endpoints.list);
    opener.start({ flow: 'present', endpoint: presenter }, presenter, (opened) => {
      if (opened.outcome === 'refused') return;
      setParticipants(presenterList(presenter));
    });
    focusLater(endButton);
  };
  const end = (): void => {
    opener.close();
    opener.releaseBanner();
    setParticipants([]);
    focusLater(startButton);
  };
  const join = (code: string): void => {
    opener.show(presentJoinGrant(code));
    setParticipants(joinedList());
    focusLater(endButton);
  };

  return (
    <div>
      <section className="panel">
        <h3>Configure &amp; start a presentation</h3>
        <p className="muted">
          Broadcast a screen to the fleet. RookVale brokers the presentation as a<code> support</code>-kind session
          (§1); attendees dial the returned rendezvous handle over the §3 transport (UDP→TCP→WSS) with per-session E2EE.
        </p>
        <div onKeyDown={enterSubmits(start)}>
          <div className="toolbar">
            <input
              aria-label="Presentation title"
              placeholder="Presentation title"
              value={title}
              onChange={(e) => setTitle(e.target.value)}
            />
            <select
              className="select"
              aria-label="Presenter endpoint"
              value={endpoint}
              onChange={(e) => setEndpoint(e.target.value)}
            >
              <option value="">Presenter endpoint (this console)…</option>
              {endpoints.list.map((a) => (
                <option key={a.machine_id} value={a.machine_id}>
                  {a.hostname} — {a.machine_id}
                </option>
              ))}
            </select>
            <OfflineNote seed={endpoints} />
            <button
              type="button"
              className="btn"
              ref={startButton}
              aria-disabled={starting || grant !== null}
              onClick={start}
            >
              {starting ? 'Starting…' : 'Start presentation'}
            </button>
          </div>
          <div className="toolbar">
            <label className="check">
              <input type="checkbox" checked={shareAudio} onChange={(e) => setShareAudio(e.target.checked)} /> Share
              presenter audio
            </label>
            <label className="check">
              <input type="checkbox" checked={allowControl} onChange={(e) => setAllowControl(e.target.checked)} /> Allow
              attendee control requests
            </label>
          </div>
        </div>
        <ErrorBanner text={opener.banner ?? ''} />
      </section>
      {grant ? (
        <LivePresentation
          title={title}
          grant={grant}
          stub={stub}
          shareAudio={shareAudio}
          allowControl={allowControl}
          participants={participants}
          onParticipants={setParticipants}
          onEnd={end}
          endRef={endButton}
        />
      ) : (
        <section className="panel">
          <h3>Join an existing presentation</h3>
          <TextSubmitForm
            label="Join code"
            placeholder="Enter join code (e.g. ABC-123)"
            submitLabel="Join presentation"
            busy={starting}
            onSubmit={join}
          />
          <p className="muted">
            Joining resolves the code to a rendezvous handle and dials the §3 data path as an attendee.
          </p>
        </section>
      )}
    </div>
  );
}
