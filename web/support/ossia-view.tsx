import { useEffect, useRef, useState } from 'react';
import { ASSISTANT_PATH, OfflineNote, api, useEndpointList } from '../api';
import { ErrorBanner, Tag, TextSubmitForm, countLabel } from '../ui';
import { GREETING, askAssistant, tickScope, type AssistantMessage } from './assistant';

function Message({ message }: { message: AssistantMessage }): JSX.Element {
  const scope = message.scope ?? [];
  return (
    <div className={`chat-msg ${message.role}`}>
      <span className="chat-role">
        {message.role === 'user' ? 'you' : 'Ossia'}
        {message.stub && ' (stub)'}
        {message.refused && ' (refused)'}
      </span>
      <div className="chat-bubble">{message.text}</div>
      {scope.length > 0 && (
        <div className="tags">
          {scope.map((id) => (
            <Tag key={id}>{id}</Tag>
          ))}
        </div>
      )}
    </div>
  );
}

/**
 * The Ossia section: a conversation with the assistant about the endpoints in scope;
 * `scope` is the scope it opens with (endpoints handed over from Access).
 */
export function OssiaView({ scope: handed = [] }: { scope?: readonly string[] }): JSX.Element {
  const endpoints = useEndpointList();
  const [scope, setScope] = useState<readonly string[]>(handed);
  const [conversation, setConversation] = useState<readonly AssistantMessage[]>([GREETING]);
  const [busy, setBusy] = useState(false);
  const chat = useRef<HTMLDivElement>(null);
  // A reply that arrives after the view is gone changes nothing.
  const shown = useRef(true);
  useEffect(() => {
    shown.current = true;
    return () => {
      shown.current = false;
    };
  }, []);

  // Each new message is scrolled into view once it is on screen.
  useEffect(() => {
    const box = chat.current;
    if (!box) return;
    const frame = requestAnimationFrame(() => {
      box.scrollTop = box.scrollHeight;
    });
    return () => cancelAnimationFrame(frame);
  }, [conversation.length]);

  const ask = (text: string): void => {
    if (busy) return;
    setConversation((c) => [...c, { role: 'user', text, scope }]);
    setBusy(true);
    // The stub reply speaks of the endpoints listed when the question is asked.
    void askAssistant(text, scope, api, endpoints.list).then((reply) => {
      if (!shown.current) return;
      setConversation((c) => [...c, reply]);
      setBusy(false);
    });
  };

  return (
    <div className="ossia-layout">
      <section className="panel ossia-scope">
        <h3>Machine scope</h3>
        <p className="muted">Endpoints this question is about. Ossia answers over the selected scope.</p>
        <OfflineNote seed={endpoints} />
        <ErrorBanner text={endpoints.source === 'offline' ? '' : endpoints.error} />
        <div className="scope-list" aria-busy={endpoints.loading}>
          {endpoints.source === null && endpoints.loading && <p className="muted">Loading endpoints…</p>}
          {endpoints.list.map((a) => (
            <label key={a.machine_id} className="check scope-item">
              <input
                type="checkbox"
                checked={scope.includes(a.machine_id)}
                onChange={(e) => setScope((s) => tickScope(s, a.machine_id, e.target.checked))}
              />
              <span>{a.hostname}</span>
              <span className="muted mono text-xxs">{a.machine_id}</span>
            </label>
          ))}
        </div>
        <p className="muted mt-s">{countLabel(scope.length, 'endpoint')} in scope</p>
      </section>
      <section className="panel ossia-chat">
        <h3>Ossia — assistant</h3>
        <div className="chat-list" ref={chat} role="log" aria-label="Conversation">
          {conversation.map((m, i) => (
            <Message key={i} message={m} />
          ))}
        </div>
        <TextSubmitForm
          className="toolbar chat-input"
          label="Question"
          placeholder="Ask about the endpoints in scope…"
          submitLabel={busy ? 'Asking…' : 'Send'}
          busy={busy}
          onSubmit={ask}
        />
        <p className="muted mt-s">
          Wired to <code>POST {api.baseUrl + ASSISTANT_PATH}</code> {'{ scope, prompt }'} — stub-answered until the
          assistant endpoint is added to the contract.
        </p>
      </section>
    </div>
  );
}
