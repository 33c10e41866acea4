import { type Agent, failureKind, failureText, isRecord } from '../api';

/** One message of the conversation with the assistant. */
export interface AssistantMessage {
  readonly role: 'user' | 'assistant';
  readonly text: string;
  /** User messages: the machine ids in scope when the question was asked, in ticking order. */
  readonly scope?: readonly string[];
  /** Assistant messages made locally because no server answered. */
  readonly stub?: boolean;
  /** Assistant messages telling that the server refused the question: its status and message. */
  readonly refused?: boolean;
}

export const GREETING: AssistantMessage = {
  role: 'assistant',
  text: 'Hi, I’m Ossia. Scope me to some endpoints and ask about their state, alerts, or recent sessions.',
};

/** The assistant's path under the client's base path. */
export const ASSISTANT_PATH = '/assistant/query';

/** The request body: the scope first, then the question. */
export function assistantBody(scope: readonly string[], prompt: string): string {
  return JSON.stringify({ scope, prompt });
}

const ANSWER_MEMBERS = ['answer', 'reply', 'text'] as const;

/**
 * The text shown for the assistant's answer R (parsed JSON, the raw text of a body that is
 * not JSON, or null for an empty body): its first non-empty member of "answer", "reply" and
 * "text" (missing, null, false, 0 and "" count as empty; a value that is not text shows as
 * its JSON), else R itself as JSON.
 */
export function answerText(response: unknown): string {
  const member = isRecord(response) ? ANSWER_MEMBERS.map((name) => response[name]).find(Boolean) : undefined;
  if (typeof member === 'string') return member;
  return JSON.stringify(member ?? response) ?? 'null';
}

/** The reply made locally when the assistant cannot be reached. */
export function stubReply(
  question: string,
  scope: readonly string[],
  endpoints: readonly Pick<Agent, 'machine_id' | 'hostname' | 'status'>[],
): string {
  if (scope.length === 0) {
    return 'No endpoints are in scope yet — select one or more machines on the left, then ask again. (Assistant endpoint not wired; this is a stub reply.)';
  }
  const matched = endpoints.filter((e) => scope.includes(e.machine_id));
  const names = matched.map((e) => e.hostname).join(', ');
  const online = matched.filter((e) => e.status === 'online').length;
  return (
    `Scoped to ${scope.length} endpoint(s): ${names}. ${online}/${matched.length} report online. ` +
    `I would query telemetry/sessions for "${question}" and summarize here once POST /api/v1/assistant/query is live. (Stub reply.)`
  );
}

/** The scope after ticking (added at the end) or unticking (removed) one machine id. */
export function tickScope(scope: readonly string[], machineId: string, ticked: boolean): string[] {
  return ticked ? [...new Set([...scope, machineId])] : scope.filter((id) => id !== machineId);
}

/** The part of the REST client the assistant needs. */
export interface AssistantClient {
  request(path: string, options: RequestInit): Promise<unknown>;
}

/**
 * Asks the assistant about the endpoints in scope and gives its answer. When no server
 * answers, the stub reply stands in, marked as such; a refusal is told as the call, the
 * status and the server's message. Never rejects.
 */
export async function askAssistant(
  question: string,
  scope: readonly string[],
  client: AssistantClient,
  endpoints: readonly Pick<Agent, 'machine_id' | 'hostname' | 'status'>[],
): Promise<AssistantMessage> {
  try {
    const answer = await client.request(ASSISTANT_PATH, { method: 'POST', body: assistantBody(scope, question) });
    return { role: 'assistant', text: answerText(answer) };
  } catch (err) {
    if (failureKind(err) === 'refused') {
      return { role: 'assistant', text: failureText(err, `POST ${ASSISTANT_PATH}`), refused: true };
    }
    return { role: 'assistant', text: stubReply(question, scope, endpoints), stub: true };
  }
}
