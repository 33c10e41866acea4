import { ASSISTANT_PATH, type Agent, type AssistantClient, failureKind, failureText, queryAssistant } from '../api';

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
    return { role: 'assistant', text: await queryAssistant(scope, question, client) };
  } catch (err) {
    if (failureKind(err) === 'refused') {
      return { role: 'assistant', text: failureText(err, `POST ${ASSISTANT_PATH}`), refused: true };
    }
    return { role: 'assistant', text: stubReply(question, scope, endpoints), stub: true };
  }
}
