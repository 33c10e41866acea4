import { api } from './client';
import { isRecord } from './records';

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

/** The part of the REST client the assistant needs. */
export interface AssistantClient {
  request(path: string, options: RequestInit): Promise<unknown>;
}

/** POST /assistant/query: asks about the endpoints in scope and gives the reply text. */
export async function queryAssistant(
  scope: readonly string[],
  prompt: string,
  client: AssistantClient = api,
): Promise<string> {
  return answerText(await client.request(ASSISTANT_PATH, { method: 'POST', body: assistantBody(scope, prompt) }));
}
