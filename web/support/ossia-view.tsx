import { useEffect, useRef, useState } from 'react';
import { ASSISTANT_PATH, OfflineNote, api, useEndpointList } from '../api';
import { ErrorBanner, Tag, TextSubmitForm, countLabel } from '../ui';
import { GREETING, askAssistant, tickScope, type AssistantMessage } from './assistant';

interface Question {
  readonly text: string;
  readonly scope: readonly string[];
}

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

/** The Ossia section: a conversation with the assistant about the endpoints in scope. */
export function OssiaView(): JSX.Element {
  const endpoints = useEndpointList();
  const [scope, setScope] = useState<readonly string[]>([]);
  const [conversation, setConversation] = useState<readonly AssistantMessage[]>([GREETING]);
  const [question, setQuestion] = useState<Question | null>(null);
  const chat = useRef<HTMLDivElement>(null);
  const busy = question !== null;
  // The stub reply speaks of the endpoints listed when it is made, not when it was asked.
  const endpointsNow = useRef(endpoints.list);
  endpointsNow.current = endpoints.list;

  useEffect(() => {
    if (!question) return;
    let ignore = false;
    void askAssistant(question.text, question.scope, api, endpointsNow.current).then((reply) => {
      if (ignore) return;
      setConversation((c) => [...c, reply]);
      setQuestion(null);
    });
    return () => {
      ignore = true;
    };
  }, [question]);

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
    setQuestion({ text, scope });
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
