import { render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ApiError, NotJsonAnswerError, api } from '../api';
import { agent } from '../demo/agent.fixture';
import { OssiaView } from './ossia-view';

// No server answers the endpoint list: the scope offers the built-in endpoints, marked.
beforeEach(() => {
  vi.spyOn(api, 'listAgents').mockRejectedValue(new NotJsonAnswerError());
});

afterEach(() => {
  vi.restoreAllMocks();
});

/** Renders the view once its endpoint list has arrived. */
async function renderListed(): Promise<void> {
  render(<OssiaView />);
  await screen.findAllByRole('checkbox');
}

/** Each message as "role line | bubble | tags". */
function conversation(): string[] {
  return Array.from(screen.getByRole('log', { name: 'Conversation' }).querySelectorAll('.chat-msg'), (m) =>
    [
      m.querySelector('.chat-role')?.textContent,
      m.querySelector('.chat-bubble')?.textContent,
      m.querySelector('.tags')?.textContent ?? '',
    ]
      .join(' | ')
      .trim(),
  );
}

const greeting =
  'Ossia | Hi, I’m Ossia. Scope me to some endpoints and ask about their state, alerts, or recent sessions. |';
const question = (): HTMLElement => screen.getByRole('textbox', { name: 'Question' });

describe('the Ossia view', () => {
  it('offers the server endpoints when it answers, and builds the stub reply from them', async () => {
    vi.spyOn(api, 'listAgents').mockResolvedValue([
      agent({ machine_id: 'srv-7', hostname: 'live-7', status: 'online' }),
    ]);
    vi.spyOn(api, 'request').mockRejectedValue(new TypeError('Failed to fetch'));
    const user = userEvent.setup();
    await renderListed();
    expect(screen.getAllByRole('checkbox').map((c) => c.closest('label')?.textContent)).toEqual(['live-7srv-7']);
    expect(screen.queryByText('(offline seed — server unreachable)')).toBeNull();
    await user.click(screen.getByRole('checkbox', { name: /live-7/ }));
    await user.type(question(), 'state?{Enter}');
    await waitFor(() => expect(conversation()).toHaveLength(3));
    expect(conversation()[2]).toMatch(/^Ossia \(stub\) \| Scoped to 1 endpoint\(s\): live-7\. 1\/1 report online/);
  });

  it('marks the built-in endpoints when no server answered', async () => {
    await renderListed();
    expect(screen.getByText('(offline seed — server unreachable)')).toBeInTheDocument();
    expect(screen.getAllByRole('checkbox')).toHaveLength(4);
  });

  it('counts the scope and keeps it in ticking order', async () => {
    const user = userEvent.setup();
    await renderListed();
    expect(screen.getByText('0 endpoints in scope')).toBeVisible();
    await user.click(screen.getByRole('checkbox', { name: /vdi-pool-221/ }));
    expect(screen.getByText('1 endpoint in scope')).toBeVisible();
    await user.click(screen.getByRole('checkbox', { name: /acct-ws-014/ }));
    await user.click(screen.getByRole('checkbox', { name: /sales-ws-088/ }));
    await user.click(screen.getByRole('checkbox', { name: /sales-ws-088/ }));
    expect(screen.getByText('2 endpoints in scope')).toBeVisible();

    const request = vi.spyOn(api, 'request').mockResolvedValue({ answer: 'ok' });
    await user.type(question(), '  disk space?  {Enter}');
    await waitFor(() => expect(conversation()).toHaveLength(3));
    expect(request).toHaveBeenCalledExactlyOnceWith('/assistant/query', {
      method: 'POST',
      body: '{"scope":["m-vdi-221","m-ws-014"],"prompt":"disk space?"}',
    });
    expect(conversation()).toEqual([greeting, 'you | disk space? | m-vdi-221m-ws-014', 'Ossia | ok |']);
  });

  it('is busy while a question is under way: Asking…, one question at a time, field still usable', async () => {
    let answer!: (v: unknown) => void;
    const request = vi.spyOn(api, 'request').mockReturnValue(new Promise((r) => (answer = r)));
    const user = userEvent.setup();
    await renderListed();

    await user.type(question(), 'first{Enter}');
    expect(screen.getByRole('button', { name: 'Asking…' })).toBeDisabled();
    await user.type(question(), 'second{Enter}');
    await user.click(screen.getByRole('checkbox', { name: /dc-srv-002/ }));
    expect(request).toHaveBeenCalledOnce();
    expect(question()).toHaveValue('second');

    answer({ reply: 'Nothing in scope.' });
    await waitFor(() => expect(screen.getByRole('button', { name: 'Send' })).toBeEnabled());
    expect(conversation()).toEqual([greeting, 'you | first |', 'Ossia | Nothing in scope. |']);
  });

  it('tells a refused question as the call, the status and the server message, never a made-up reply', async () => {
    vi.spyOn(api, 'request').mockRejectedValue(new ApiError(500, 'boom', null));
    const user = userEvent.setup();
    await renderListed();
    await user.type(question(), 'anything?{Enter}');
    await waitFor(() => expect(conversation()).toHaveLength(3));
    expect(conversation()[2]).toBe('Ossia (refused) | POST /assistant/query 500: boom |');
  });

  it.each<[string, Error]>([
    ['a transport failure', new TypeError('Failed to fetch')],
    ['an answer that is not JSON (the desktop shell)', new NotJsonAnswerError()],
  ])('answers %s with the stub reply, marked as such, and no banner', async (_case, failure) => {
    vi.spyOn(api, 'request').mockRejectedValue(failure);
    const user = userEvent.setup();
    await renderListed();
    await user.type(question(), 'anything?{Enter}');
    await waitFor(() => expect(conversation()).toHaveLength(3));
    expect(conversation()[2]).toBe(
      'Ossia (stub) | No endpoints are in scope yet — select one or more machines on the left, then ask again. (Assistant endpoint not wired; this is a stub reply.) |',
    );
    expect(screen.queryByRole('alert')).not.toBeInTheDocument();
  });

  it('shows an answer as plain text, never as markup', async () => {
    vi.spyOn(api, 'request').mockResolvedValue({ answer: '<img src=x onerror="alert(1)"><b>bold</b>' });
    const user = userEvent.setup();
    await renderListed();
    await user.type(question(), 'q{Enter}');
    await waitFor(() => expect(conversation()).toHaveLength(3));
    const bubbles = screen.getByRole('log').querySelectorAll('.chat-bubble');
    expect(bubbles[2].textContent).toBe('<img src=x onerror="alert(1)"><b>bold</b>');
    expect(bubbles[2].children).toHaveLength(0);
  });

  it('keeps Send disabled for a question of blanks', async () => {
    const request = vi.spyOn(api, 'request');
    const user = userEvent.setup();
    await renderListed();
    await user.type(question(), '   {Enter}');
    expect(screen.getByRole('button', { name: 'Send' })).toBeDisabled();
    expect(request).not.toHaveBeenCalled();
    expect(within(screen.getByRole('log')).getAllByText(/./)).toHaveLength(2);
  });

  it('scrolls the conversation to its end on the next frame', async () => {
    vi.spyOn(api, 'request').mockResolvedValue({ answer: 'ok' });
    const user = userEvent.setup();
    await renderListed();
    const log = screen.getByRole('log');
    Object.defineProperty(log, 'scrollHeight', { configurable: true, value: 900 });
    await user.type(question(), 'q{Enter}');
    await waitFor(() => expect(log.scrollTop).toBe(900));
  });
});
