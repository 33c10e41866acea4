import { render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ApiError, NotJsonAnswerError, api } from '../api';
import { rendezvousHost } from '../settings';
import { agent } from '../demo/agent.fixture';
import { PresentationView } from './presentation-view';

afterEach(() => {
  vi.restoreAllMocks();
});

const serverGrant = {
  session_id: 'sess-2001',
  rendezvous_url: 'wss://rv1.example/session/sess-2001',
  session_token: 'rvst_secret',
};

/** The key/value pairs of the live panel's lists, as "key: value". */
function facts(): string[] {
  const panel = screen.getByRole('heading', { name: /— live/ }).closest('section')!;
  return Array.from(
    panel.querySelectorAll('dt'),
    (dt) => `${dt.textContent}: ${dt.nextElementSibling?.textContent ?? ''}`,
  );
}

function participants(): string[][] {
  return within(screen.getByRole('table', { name: 'Participants' }))
    .getAllByRole('row')
    .slice(1)
    .map((row) =>
      within(row)
        .getAllByRole('cell')
        .map((c) => c.textContent ?? ''),
    );
}

const startButton = (): HTMLElement => screen.getByRole('button', { name: /^(Start presentation|Starting…)$/ });

describe('starting a presentation', () => {
  it('asks for a support session on the first demo endpoint and goes live on the server grant', async () => {
    let answer!: (v: unknown) => void;
    const create = vi.spyOn(api, 'createSession').mockReturnValue(new Promise((r) => (answer = r)));
    const user = userEvent.setup();
    render(<PresentationView />);

    await user.click(startButton());
    expect(startButton()).toHaveTextContent('Starting…');
    expect(startButton()).toHaveAttribute('aria-disabled', 'true');
    expect(startButton()).toHaveFocus();
    expect(screen.getByRole('button', { name: 'Join presentation' })).toBeDisabled();
    answer(serverGrant);

    await screen.findByRole('heading', { name: 'Ops walkthrough — live' });
    expect(create).toHaveBeenCalledExactlyOnceWith('m-ws-014', 'support');
    expect(startButton()).toHaveTextContent('Start presentation');
    expect(startButton()).toHaveAttribute('aria-disabled', 'true');
    expect(screen.getByRole('button', { name: 'End presentation' })).toHaveFocus();
    expect(facts()).toEqual([
      'join code: SS2-001',
      'join link: rookvale://present/sess-2001?code=SS2-001',
      'session_id: sess-2001',
      'rendezvous_url: wss://rv1.example/session/sess-2001',
      'session_token: ••••••••••••',
      'audio: shared',
      'attendee control: view-only',
      'participants: 1',
    ]);
    expect(document.body.textContent).not.toContain('rvst_secret');
    expect(participants()).toEqual([['m-ws-014 (you — presenter)', 'presenter', 'live', 'Mute']]);
    expect(screen.queryByRole('heading', { name: 'Join an existing presentation' })).not.toBeInTheDocument();
  });

  it('offers the server endpoints as presenters when it answers, the first one for this console', async () => {
    vi.spyOn(api, 'listAgents').mockResolvedValue([agent({ machine_id: 'srv-9', hostname: 'live-9' })]);
    const create = vi.spyOn(api, 'createSession').mockResolvedValue(serverGrant);
    const user = userEvent.setup();
    render(<PresentationView />);
    await screen.findByRole('option', { name: 'live-9 — srv-9' });
    expect(screen.getAllByRole('option')).toHaveLength(2);
    expect(screen.queryByText('(offline seed — server unreachable)')).toBeNull();
    await user.click(startButton());
    await screen.findByRole('heading', { name: 'Ops walkthrough — live' });
    expect(create).toHaveBeenCalledExactlyOnceWith('srv-9', 'support');
  });

  it('does not go live when the server refuses, and shows its status and message', async () => {
    vi.spyOn(api, 'createSession').mockRejectedValue(new ApiError(409, 'endpoint offline', null));
    const user = userEvent.setup();
    render(<PresentationView />);
    await user.click(startButton());
    expect(await screen.findByRole('alert')).toHaveTextContent(/^POST \/sessions 409: endpoint offline$/);
    expect(screen.queryByRole('heading', { name: /— live/ })).not.toBeInTheDocument();
    expect(startButton()).toHaveAttribute('aria-disabled', 'false');
  });

  it('goes live on a stub grant when no server answers, and End clears the banner and the stub mark', async () => {
    vi.spyOn(api, 'createSession').mockRejectedValue(new NotJsonAnswerError());
    const user = userEvent.setup();
    render(<PresentationView />);
    await screen.findByRole('option', { name: 'dc-srv-002 — m-srv-002' });
    await user.selectOptions(screen.getByRole('combobox', { name: 'Presenter endpoint' }), 'dc-srv-002 — m-srv-002');
    await user.click(startButton());

    const heading = await screen.findByRole('heading', { name: /— live/ });
    expect(heading).toHaveTextContent('Ops walkthrough — live (stub handle — server unreachable)');
    expect(screen.getByRole('alert')).toHaveTextContent(
      'No server answered POST /sessions (the answer was a page, not JSON) — showing stub handle',
    );
    const [code, link, id, url] = facts();
    const ms = /^session_id: stub-present-m-srv-002-(\d+)$/.exec(id)![1];
    expect(code).toBe(`join code: ${ms.slice(-6, -3)}-${ms.slice(-3)}`);
    expect(link).toBe(
      `join link: rookvale://present/stub-present-m-srv-002-${ms}?code=${ms.slice(-6, -3)}-${ms.slice(-3)}`,
    );
    expect(url).toBe(`rendezvous_url: wss://${rendezvousHost}/present/(stub)`);
    expect(participants()[0][0]).toBe('m-srv-002 (you — presenter)');

    await user.click(screen.getByRole('button', { name: 'End presentation' }));
    expect(screen.queryByRole('alert')).not.toBeInTheDocument();
    expect(screen.queryByRole('heading', { name: /— live/ })).not.toBeInTheDocument();
    expect(screen.getByRole('heading', { name: 'Join an existing presentation' })).toBeVisible();
    expect(startButton()).toHaveAttribute('aria-disabled', 'false');
    expect(startButton()).toHaveFocus();
  });

  it('shows a grant holding only its kind with dashes and an empty link segment', async () => {
    vi.spyOn(api, 'createSession').mockResolvedValue('<!doctype html>');
    const user = userEvent.setup();
    render(<PresentationView />);
    await user.click(startButton());
    await screen.findByRole('heading', { name: /— live/ });
    expect(facts().slice(0, 5)).toEqual([
      'join code: ROO-KVL',
      'join link: rookvale://present/?code=ROO-KVL',
      'session_id: —',
      'rendezvous_url: —',
      'session_token: —',
    ]);
    expect(document.body.textContent).not.toContain('undefined');
  });

  it('follows the title and the options at once while live; the join code stays', async () => {
    vi.spyOn(api, 'createSession').mockResolvedValue(serverGrant);
    const user = userEvent.setup();
    render(<PresentationView />);
    await user.click(startButton());
    await screen.findByRole('heading', { name: 'Ops walkthrough — live' });

    await user.clear(screen.getByRole('textbox', { name: 'Presentation title' }));
    await user.type(screen.getByRole('textbox', { name: 'Presentation title' }), 'Patch day');
    await user.click(screen.getByRole('checkbox', { name: 'Share presenter audio' }));
    await user.click(screen.getByRole('checkbox', { name: 'Allow attendee control requests' }));

    expect(screen.getByRole('heading', { name: 'Patch day — live' })).toBeVisible();
    expect(facts()).toContain('join code: SS2-001');
    expect(facts()).toContain('audio: muted');
    expect(facts()).toContain('attendee control: requests allowed');
  });
});

describe('participants', () => {
  it('adds attendees by code, mutes and removes them one row at a time with unique ids', async () => {
    vi.spyOn(api, 'createSession').mockResolvedValue(serverGrant);
    const user = userEvent.setup();
    render(<PresentationView />);
    await user.click(startButton());
    await screen.findByRole('heading', { name: /— live/ });
    const code = screen.getByRole('textbox', { name: 'Attendee join code' });
    const join = screen.getByRole('button', { name: 'Join' });

    await user.type(code, '  ');
    expect(join).toBeDisabled();
    await user.type(code, 'ABC-123{Enter}');
    expect(code).toHaveValue('');
    await user.type(code, 'x{Enter}');
    await user.click(within(screen.getByRole('row', { name: /attendee 1/ })).getByRole('button', { name: 'Remove' }));
    await user.type(code, 'y{Enter}');
    await user.click(within(screen.getByRole('row', { name: /attendee 3/ })).getByRole('button', { name: 'Mute' }));

    expect(participants()).toEqual([
      ['m-ws-014 (you — presenter)', 'presenter', 'live', 'Mute'],
      ['attendee 2', 'attendee', 'live', 'MuteRemove'],
      ['attendee 3', 'attendee', 'muted', 'UnmuteRemove'],
    ]);
    expect(facts()).toContain('participants: 3');
  });

  it('keeps the focus in the list after Remove: the next row, else the row before', async () => {
    vi.spyOn(api, 'createSession').mockResolvedValue(serverGrant);
    const user = userEvent.setup();
    render(<PresentationView />);
    await user.click(startButton());
    await screen.findByRole('heading', { name: /— live/ });
    await user.type(screen.getByRole('textbox', { name: 'Attendee join code' }), 'a{Enter}b{Enter}');
    const removeIn = (name: RegExp): HTMLElement =>
      within(screen.getByRole('row', { name })).getByRole('button', { name: 'Remove' });

    await user.click(removeIn(/attendee 1/));
    expect(removeIn(/attendee 2/)).toHaveFocus();
    await user.click(removeIn(/attendee 2/));
    const presenterRow = screen.getByRole('row', { name: /presenter/ });
    expect(within(presenterRow).getByRole('button', { name: 'Mute' })).toHaveFocus();
  });
});

describe('joining an existing presentation', () => {
  it('goes live on the join grant without a call, as the attendee "you"', async () => {
    const create = vi.spyOn(api, 'createSession');
    const user = userEvent.setup();
    render(<PresentationView />);
    const join = screen.getByRole('button', { name: 'Join presentation' });
    expect(join).toBeDisabled();
    await user.type(screen.getByRole('textbox', { name: 'Join code' }), ' abc-123 {Enter}');

    await screen.findByRole('heading', { name: 'Ops walkthrough — live' });
    expect(facts().slice(0, 4)).toEqual([
      'join code: ABC-123',
      'join link: rookvale://present/join-abc-123?code=ABC-123',
      'session_id: join-abc-123',
      `rendezvous_url: wss://${rendezvousHost}/present/(join)`,
    ]);
    expect(participants()).toEqual([['you (attendee)', 'attendee', 'live', 'MuteRemove']]);
    expect(create).not.toHaveBeenCalled();
    await waitFor(() => expect(startButton()).toHaveAttribute('aria-disabled', 'true'));
    expect(screen.getByRole('button', { name: 'End presentation' })).toHaveFocus();
  });

  it('Copy link copies the join link', async () => {
    const user = userEvent.setup();
    render(<PresentationView />);
    await user.type(screen.getByRole('textbox', { name: 'Join code' }), 'XYZ-789{Enter}');
    await user.click(await screen.findByRole('button', { name: 'Copy link' }));
    expect(await navigator.clipboard.readText()).toBe('rookvale://present/join-XYZ-789?code=XYZ-789');
  });
});

describe('a grant with a hostile session id', () => {
  it.each([
    ['a lone surrogate', '\ud800', 'join link: rookvale://present/%EF%BF%BD?code=ROO-KVL', true],
    ['a path step', '..', 'join link: — (this session id cannot form a link)', false],
  ])('%s still goes live with its join facts', async (_case, sessionId, linkFact, canCopy) => {
    vi.spyOn(api, 'createSession').mockResolvedValue({ ...serverGrant, session_id: sessionId });
    const user = userEvent.setup();
    render(<PresentationView />);

    await user.click(startButton());

    await screen.findByRole('heading', { name: 'Ops walkthrough — live' });
    expect(facts()).toContain(linkFact);
    expect(screen.getByRole('button', { name: 'Copy link' })).toHaveProperty('disabled', !canCopy);
  });
});
