import { render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ApiError, NotJsonAnswerError, api } from '../api';
import { SupportView } from './support-view';

afterEach(() => {
  vi.restoreAllMocks();
});

const grantAnswer = {
  session_id: 'sess-2001',
  rendezvous_url: 'wss://rv1.example/session/sess-2001',
  session_token: 'rvst_secret',
};

function deferred<T>(): { promise: Promise<T>; resolve: (v: T) => void } {
  let resolve!: (v: T) => void;
  const promise = new Promise<T>((r) => (resolve = r));
  return { promise, resolve };
}

/** The texts of a table's body rows, cell by cell. */
function rowsOf(name: string): string[][] {
  const table = screen.getByRole('table', { name });
  return within(table)
    .getAllByRole('row')
    .slice(1)
    .map((row) =>
      within(row)
        .getAllByRole('cell')
        .map((c) => c.textContent ?? ''),
    );
}

const sessionTitle = (): string =>
  screen.getByRole('dialog', { name: 'Remote session' }).querySelector('h3')?.textContent ?? '';

describe('taking a waiting customer', () => {
  it('opens the server grant as a support session and moves the customer to the running sessions', async () => {
    const create = vi.spyOn(api, 'createSession').mockResolvedValue({ ...grantAnswer, kind: 'access' });
    const user = userEvent.setup();
    render(<SupportView />);
    expect(screen.getByRole('heading', { name: 'Waiting customers (2)' })).toBeVisible();

    await user.click(within(screen.getByRole('row', { name: /Dana Reeves/ })).getByRole('button', { name: 'Start' }));

    await waitFor(() => expect(sessionTitle()).toBe('Remote session — support · sess-2001'));
    expect(create).toHaveBeenCalledExactlyOnceWith('DANA-LT-19', 'support');
    expect(screen.queryByRole('alert')).not.toBeInTheDocument();
    expect(screen.getByRole('heading', { name: 'Waiting customers (1)' })).toBeInTheDocument();
    expect(rowsOf('Active support sessions')).toEqual([
      ['Priya Shah', 'PRIYA-WS-02', '10m', 'w.marlow', 'JoinTerminate'],
      ['Dana Reeves', 'DANA-LT-19', '0m', 'w.marlow', 'JoinTerminate'],
    ]);
  });

  it('with a refused call opens no window, shows the refusal and leaves the customer waiting', async () => {
    vi.spyOn(api, 'createSession')
      .mockRejectedValueOnce(new ApiError(409, 'customer left', { error: 'customer left' }))
      .mockResolvedValue(grantAnswer);
    const user = userEvent.setup();
    render(<SupportView />);
    const start = within(screen.getByRole('row', { name: /Marco Lin/ })).getByRole('button', { name: 'Start' });
    await user.click(start);
    expect(await screen.findByRole('alert')).toHaveTextContent(/^POST \/sessions 409: customer left$/);
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();
    expect(rowsOf('Waiting customers').map((r) => r[0])).toContain('Marco Lin');
    // The customer can be taken again.
    expect(start).toBeEnabled();
    await user.click(start);
    await waitFor(() => expect(rowsOf('Active support sessions').map((r) => r[0])).toContain('Marco Lin'));
  });

  it.each<[string, Error, string]>([
    ['a transport failure', new TypeError('Failed to fetch'), 'No server answered POST /sessions (Failed to fetch)'],
    [
      'an answer that is not JSON',
      new NotJsonAnswerError(),
      'No server answered POST /sessions (the answer was a page, not JSON)',
    ],
  ])('with %s opens the stub grant, which says so, and moves the customer', async (_case, failure, banner) => {
    vi.spyOn(api, 'createSession').mockRejectedValue(failure);
    const user = userEvent.setup();
    render(<SupportView />);

    await user.dblClick(screen.getByRole('row', { name: /Marco Lin/ }).querySelector('[role="cell"]')!);

    await waitFor(() => expect(sessionTitle()).toMatch(/^Remote session — support · stub-support-q2-\d+$/));
    expect(within(screen.getByRole('dialog')).getByRole('status')).toHaveTextContent(
      `Stub session, nothing is connected: ${banner}.`,
    );
    expect(screen.getByRole('alert')).toHaveTextContent(`${banner} — showing stub handle`);
    expect(rowsOf('Active support sessions')[1]).toEqual(['Marco Lin', 'MARCO-WS', '0m', 'w.marlow', 'JoinTerminate']);
  });

  it('takes a customer once however often Start and the row are clicked while the call is under way', async () => {
    const answer = deferred<unknown>();
    const create = vi.spyOn(api, 'createSession').mockReturnValue(answer.promise);
    const user = userEvent.setup();
    render(<SupportView />);
    const row = screen.getByRole('row', { name: /Dana Reeves/ });
    const start = within(row).getByRole('button', { name: 'Start' });

    await user.dblClick(start);
    await user.dblClick(row.querySelector('[role="cell"]')!);
    expect(start).toBeDisabled();
    expect(within(screen.getByRole('row', { name: /Marco Lin/ })).getByRole('button', { name: 'Start' })).toBeEnabled();

    answer.resolve(grantAnswer);
    await waitFor(() => expect(screen.getByRole('heading', { name: 'Waiting customers (1)' })).toBeInTheDocument());
    expect(create).toHaveBeenCalledOnce();
    expect(rowsOf('Active support sessions').map((r) => r[0])).toEqual(['Priya Shah', 'Dana Reeves']);
  });

  it('shows "Queue empty." once the last customer is taken, and the banner clears at the next take', async () => {
    vi.spyOn(api, 'createSession')
      .mockRejectedValueOnce(new TypeError('Failed to fetch'))
      .mockResolvedValue(grantAnswer);
    const user = userEvent.setup();
    render(<SupportView />);

    await user.click(within(screen.getByRole('row', { name: /Dana Reeves/ })).getByRole('button', { name: 'Start' }));
    await screen.findByRole('alert');
    await user.click(screen.getByRole('button', { name: 'End session' }));
    await user.click(within(screen.getByRole('row', { name: /Marco Lin/ })).getByRole('button', { name: 'Start' }));

    await waitFor(() => expect(screen.getByRole('heading', { name: 'Waiting customers (0)' })).toBeInTheDocument());
    expect(rowsOf('Waiting customers')).toEqual([['Queue empty.']]);
    expect(screen.queryByRole('alert')).not.toBeInTheDocument();
  });
});

describe('the running sessions', () => {
  it('Join opens the rejoin grant without a call; End session ends that session and removes its row', async () => {
    const create = vi.spyOn(api, 'createSession');
    const user = userEvent.setup();
    render(<SupportView />);

    await user.click(screen.getByRole('button', { name: 'Join' }));
    expect(sessionTitle()).toBe('Remote session — support · s-201');
    await user.click(screen.getByRole('button', { name: 'End session' }));

    expect(rowsOf('Active support sessions')).toEqual([['No active sessions.']]);
    expect(screen.getByRole('heading', { name: 'Active support sessions (0)' })).toBeInTheDocument();
    expect(create).not.toHaveBeenCalled();
  });

  it('Terminate removes the row without opening a session', async () => {
    const user = userEvent.setup();
    render(<SupportView />);
    await user.click(screen.getByRole('button', { name: 'Terminate' }));
    expect(rowsOf('Active support sessions')).toEqual([['No active sessions.']]);
  });

  it.each([
    ['answered', () => vi.spyOn(api, 'createSession').mockResolvedValue(grantAnswer)],
    ['with no server', () => vi.spyOn(api, 'createSession').mockRejectedValue(new TypeError('Failed to fetch'))],
  ])('ending the session of a taken customer removes that customer only (%s)', async (_case, arrange) => {
    arrange();
    const user = userEvent.setup();
    render(<SupportView />);
    await user.click(within(screen.getByRole('row', { name: /Dana Reeves/ })).getByRole('button', { name: 'Start' }));
    await screen.findByRole('button', { name: 'End session' });
    expect(rowsOf('Active support sessions').map((r) => r[0])).toEqual(['Priya Shah', 'Dana Reeves']);
    await user.click(screen.getByRole('button', { name: 'End session' }));
    expect(rowsOf('Active support sessions').map((r) => r[0])).toEqual(['Priya Shah']);
  });

  it('ending a session asked for by code removes no row', async () => {
    vi.spyOn(api, 'createSession').mockResolvedValue(grantAnswer);
    const user = userEvent.setup();
    render(<SupportView />);
    await user.type(screen.getByRole('textbox', { name: 'Machine id or access code' }), 'PRIYA-WS-02{Enter}');
    await user.click(await screen.findByRole('button', { name: 'End session' }));
    expect(rowsOf('Active support sessions').map((r) => r[0])).toEqual(['Priya Shah']);
  });
});

describe('Connect by code', () => {
  it.each<[string, () => void, RegExp]>([
    [
      'answered',
      () => vi.spyOn(api, 'createSession').mockResolvedValue(grantAnswer),
      /^Remote session — support · sess-2001$/,
    ],
    [
      'failing',
      () => vi.spyOn(api, 'createSession').mockRejectedValue(new TypeError('offline')),
      /^Remote session — support · stub-support-482-113-\d+$/,
    ],
  ])('sends the text trimmed, empties the field and adds no row (%s)', async (_case, arrange, title) => {
    arrange();
    const user = userEvent.setup();
    render(<SupportView />);
    const field = screen.getByRole('textbox', { name: 'Machine id or access code' });
    const submit = screen.getByRole('button', { name: 'Request session' });

    await user.type(field, '   ');
    expect(submit).toBeDisabled();
    await user.type(field, '482-113  {Enter}');

    await waitFor(() => expect(sessionTitle()).toMatch(title));
    expect(api.createSession).toHaveBeenCalledExactlyOnceWith('482-113', 'support');
    expect(field).toHaveValue('');
    expect(screen.getByRole('heading', { name: 'Waiting customers (2)' })).toBeInTheDocument();
    expect(screen.getByRole('heading', { name: 'Active support sessions (1)' })).toBeInTheDocument();
  });
});
