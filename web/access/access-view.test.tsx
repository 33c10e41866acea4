import { act, cleanup, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { type Agent, api, ApiError, NotJsonAnswerError } from '../api';
import { demoAgents } from '../demo';
import { AccessView } from './access-view';
import { agent } from '../demo/agent.fixture';

function listAgentsAnswers(...answers: (unknown[] | Error)[]): void {
  const spy = vi.spyOn(api, 'listAgents');
  for (const answer of answers) {
    if (answer instanceof Error) spy.mockRejectedValueOnce(answer);
    else spy.mockResolvedValueOnce(answer as Agent[]);
  }
}

/** The hostnames of the list's rows, top to bottom. */
function listed(): string[] {
  const table = screen.getByRole('table', { name: 'Endpoints' });
  const bodyRows = within(table).getAllByRole('row').slice(1);
  return bodyRows.map((row) => within(row).getAllByRole('cell')[1].textContent ?? '');
}

async function renderLoaded(...answers: (unknown[] | Error)[]): Promise<ReturnType<typeof userEvent.setup>> {
  listAgentsAnswers(...answers);
  const user = userEvent.setup();
  render(<AccessView />);
  await waitFor(() => expect(screen.getByRole('button', { name: 'Refresh' })).toBeEnabled());
  return user;
}

const groupButton = (label: string): HTMLElement =>
  screen.getByRole('button', { name: new RegExp(`(^| )${label} \\d+$`) });
const search = (): HTMLElement => screen.getByRole('combobox', { name: 'Filter endpoints' });
const header = (label: RegExp): HTMLElement => screen.getByRole('columnheader', { name: label });

beforeEach(() => {
  vi.restoreAllMocks();
});
afterEach(() => {
  vi.restoreAllMocks();
});

describe('AccessView loading', () => {
  it('shows only the header row and "Loading…" during the first load', () => {
    vi.spyOn(api, 'listAgents').mockReturnValue(new Promise(() => {}));
    render(<AccessView />);
    expect(screen.getByRole('button', { name: 'Loading…' })).toBeDisabled();
    expect(screen.getAllByRole('row')).toHaveLength(1);
    expect(screen.queryByText('No matching endpoints.')).not.toBeInTheDocument();
    // A loading state, not zeros.
    expect(screen.getByText('Loading endpoints…')).toHaveAttribute('role', 'status');
    expect(screen.getByRole('button', { name: /All Machines …/ })).toBeInTheDocument();
  });

  it('falls back to the demo endpoints with the offline note and banner, which a good Refresh clears', async () => {
    const user = await renderLoaded(new NotJsonAnswerError(), [agent({ machine_id: 'm-1', hostname: 'one' })]);
    expect(screen.getByRole('alert')).toHaveTextContent(
      'No server answered GET /agents (the answer was a page, not JSON)',
    );
    expect(screen.getByText('(offline seed — server unreachable)')).toBeInTheDocument();
    expect(listed()).toEqual(['acct-ws-014', 'dc-srv-002', 'sales-ws-088', 'vdi-pool-221']);
    expect(groupButton('All Machines')).toHaveTextContent('4');
    expect(groupButton('Online')).toHaveTextContent('3');
    expect(groupButton('Offline')).toHaveTextContent('1');
    expect(groupButton('Active Sessions')).toHaveTextContent('3');

    await user.click(screen.getByRole('button', { name: 'Refresh' }));
    await waitFor(() => expect(listed()).toEqual(['one']));
    expect(screen.queryByRole('alert')).not.toBeInTheDocument();
    expect(screen.queryByText('(offline seed — server unreachable)')).not.toBeInTheDocument();
  });

  it('shows a refusal with its status and message and no endpoints in place of the answer', async () => {
    await renderLoaded(new ApiError(503, 'maintenance', { error: 'maintenance' }));
    expect(screen.getByRole('alert')).toHaveTextContent('GET /agents 503: maintenance');
    expect(screen.queryByText('(offline seed — server unreachable)')).not.toBeInTheDocument();
    // Nothing was listed: no filter is blamed.
    expect(screen.getByText('No endpoints to show.')).toBeInTheDocument();
  });

  it('shows an empty list from the server as no endpoints, every count 0, and no banner', async () => {
    await renderLoaded([]);
    expect(screen.getByText('No endpoints to show.')).toBeInTheDocument();
    expect(screen.getByText('0 endpoints')).toBeInTheDocument();
    for (const label of ['All Machines', 'Online', 'Offline', 'Active Sessions']) {
      const badge = groupButton(label).querySelector('.count-badge');
      expect(badge).toHaveTextContent('0');
      expect(badge).toHaveClass('zero');
    }
    expect(screen.queryByRole('alert')).not.toBeInTheDocument();
    expect(screen.queryByText(/offline seed/)).not.toBeInTheDocument();
  });

  it('keeps showing malformed records from the server, each bad field counted as missing', async () => {
    await renderLoaded([
      null,
      { machine_id: 'm-1', hostname: 'good-host', tags: null, status: 7 },
      { hostname: 'no-id', tags: ['a', null] },
      { machine_id: 'm-3' },
      'junk',
    ] as unknown[]);
    expect(listed()).toEqual(['—', 'good-host', 'no-id']);
    expect(screen.getByText('3 endpoints')).toBeInTheDocument();
    expect(groupButton('Online')).toHaveTextContent('0');
  });

  it('shows a hostname holding markup as text', async () => {
    const { container } = render(<></>);
    await renderLoaded([agent({ machine_id: 'm-x', hostname: '<img src=x onerror=alert(1)><b>bold</b>' })]);
    expect(listed()).toEqual(['<img src=x onerror=alert(1)><b>bold</b>']);
    expect(document.querySelector('img, b')).toBeNull();
    expect(container).toBeEmptyDOMElement();
  });

  it('shows an endpoint without telemetry with "—" and 0%', async () => {
    await renderLoaded([agent({ machine_id: 'm-new', hostname: 'new-host', status: 'unknown' })]);
    const row = screen.getAllByRole('row')[1];
    const cells = within(row)
      .getAllByRole('cell')
      .map((c) => c.textContent);
    expect(cells.slice(3, 8)).toEqual(['—', '—', '0%', '0%', 'm-new']);
    const icons = row.querySelector('.status-icons');
    expect(icons).toHaveAttribute('title', 'unknown');
    expect(icons?.querySelector('.si-idle')).not.toBeNull();
    expect(icons?.querySelector('.count-badge')).toHaveClass('zero');
    expect(icons?.querySelector('.si-update, .si-wayland')).toBeNull();
    expect(groupButton('All Machines')).toHaveTextContent('1');
    expect(groupButton('Online')).toHaveTextContent('0');
  });
});

describe('AccessView search, groups and sorting', () => {
  it.each([
    ['server', ['dc-srv-002'], '1 endpoint'],
    ['win', ['acct-ws-014', 'dc-srv-002'], '2 endpoints'],
    ['10.0.1', ['dc-srv-002'], '1 endpoint'],
    ['014 m-ws', ['acct-ws-014'], '1 endpoint'],
    ['nothing-like-this', [], '0 endpoints'],
  ])('the search %j narrows the list', async (query, hostnames, count) => {
    const user = await renderLoaded([...demoAgents]);
    await user.type(search(), query);
    await waitFor(() => expect(screen.getByText(count)).toBeInTheDocument());
    if (hostnames.length === 0) expect(screen.getByText('No matching endpoints.')).toBeInTheDocument();
    else expect(listed()).toEqual(hostnames);
    // the counts stay those of every loaded endpoint
    expect(groupButton('All Machines')).toHaveTextContent('4');
  });

  it.each([
    ['Servers', 'server', ['dc-srv-002']],
    ['Windows', 'win', ['acct-ws-014', 'dc-srv-002']],
  ])('the saved filter %s sets the search text and keeps the group', async (label, query, hostnames) => {
    const user = await renderLoaded([...demoAgents]);
    await user.click(groupButton('Online'));
    await user.click(screen.getByRole('button', { name: new RegExp(`${label}$`) }));
    expect(search()).toHaveValue(query);
    expect(listed()).toEqual(hostnames);
    expect(groupButton('Online')).toHaveAttribute('aria-current', 'true');
    expect(screen.getByRole('button', { name: new RegExp(`${label}$`) })).not.toHaveAttribute('aria-current');
  });

  it('filters by the chosen group and marks it current', async () => {
    const user = await renderLoaded([...demoAgents]);
    await user.click(groupButton('Offline'));
    expect(listed()).toEqual(['sales-ws-088']);
    expect(groupButton('Offline')).toHaveAttribute('aria-current', 'true');
    expect(groupButton('All Machines')).not.toHaveAttribute('aria-current');
  });

  it('toggles the sort on the sort column and sorts ascending on another', async () => {
    const user = await renderLoaded([...demoAgents]);
    expect(header(/^Machine ▲$/)).toHaveAttribute('aria-sort', 'ascending');
    await user.click(header(/^Machine( [▲▼])?$/));
    expect(header(/^Machine ▼$/)).toBeInTheDocument();
    expect(listed()).toEqual(['vdi-pool-221', 'sales-ws-088', 'dc-srv-002', 'acct-ws-014']);
    await user.click(header(/^IP/));
    expect(header(/^IP ▲$/)).toBeInTheDocument();
    expect(header(/^Machine$/)).not.toHaveAttribute('aria-sort');
    expect(listed()).toEqual(['dc-srv-002', 'acct-ws-014', 'sales-ws-088', 'vdi-pool-221']);
    await user.click(header(/^Status/));
    expect(listed()).toEqual(['vdi-pool-221', 'sales-ws-088', 'acct-ws-014', 'dc-srv-002']);
    await user.click(header(/^Status/));
    expect(listed()).toEqual(['acct-ws-014', 'dc-srv-002', 'sales-ws-088', 'vdi-pool-221']);
    await user.click(header(/^CPU/));
    expect(listed()).toEqual(['sales-ws-088', 'vdi-pool-221', 'dc-srv-002', 'acct-ws-014']);
  });

  it('remembers the layout and the sort for the next opening, and ignores what it cannot read', async () => {
    const user = await renderLoaded([...demoAgents], [...demoAgents]);
    await user.click(header(/^Machine( [▲▼])?$/));
    await user.click(screen.getByRole('button', { name: /Grid/ }));
    expect(localStorage.getItem('rookvale_access_sort')).toBe('hostname desc');
    expect(localStorage.getItem('rookvale_access_layout')).toBe('grid');
    cleanup();
    const again = await renderLoaded([...demoAgents]);
    expect(screen.getByRole('button', { name: /Grid/ })).toHaveAttribute('aria-pressed', 'true');
    await again.click(screen.getByRole('button', { name: /List/ }));
    expect(header(/^Machine ▼$/)).toHaveAttribute('aria-sort', 'descending');
    cleanup();
    localStorage.setItem('rookvale_access_sort', 'nonsense');
    localStorage.setItem('rookvale_access_layout', 'nonsense');
    await renderLoaded([...demoAgents]);
    expect(header(/^Machine ▲$/)).toHaveAttribute('aria-sort', 'ascending');
  });
});

describe('AccessView selection', () => {
  it('keeps the detail pane of a selected endpoint that a group hides', async () => {
    const user = await renderLoaded([...demoAgents]);
    await user.click(screen.getByRole('cell', { name: 'acct-ws-014' }));
    expect(screen.getByRole('cell', { name: 'acct-ws-014' }).closest<HTMLElement>('[role="row"]')).toHaveClass(
      'selected',
    );
    expect(document.querySelector('.detail-pane .host')).toHaveTextContent('acct-ws-014');
    await user.click(groupButton('Offline'));
    expect(listed()).toEqual(['sales-ws-088']);
    expect(document.querySelector('.detail-pane .host')).toHaveTextContent('acct-ws-014');
    await user.type(search(), 'nothing');
    await waitFor(() => expect(screen.getByText('No matching endpoints.')).toBeInTheDocument());
    expect(document.querySelector('.detail-pane .host')).toHaveTextContent('acct-ws-014');
  });

  it('hides the pane while a reload lacks the endpoint and shows it again when it returns', async () => {
    const one = agent({ machine_id: 'm-1', hostname: 'one' });
    const two = agent({ machine_id: 'm-2', hostname: 'two' });
    const user = await renderLoaded([one, two], [two], [two, { ...one, hostname: 'one-renamed' }]);
    await user.click(screen.getByRole('cell', { name: 'one' }));
    expect(document.querySelector('.detail-pane .host')).toHaveTextContent('one');

    await user.click(screen.getByRole('button', { name: 'Refresh' }));
    await waitFor(() => expect(listed()).toEqual(['two']));
    expect(document.querySelector('.detail-pane')).toBeNull();

    await user.click(screen.getByRole('button', { name: 'Refresh' }));
    await waitFor(() => expect(listed()).toEqual(['one-renamed', 'two']));
    expect(document.querySelector('.detail-pane .host')).toHaveTextContent('one-renamed');
    expect(screen.getByRole('cell', { name: 'one-renamed' }).closest<HTMLElement>('[role="row"]')).toHaveClass(
      'selected',
    );
  });

  it('brings the detail pane into view and the focus into it, by click and by Enter', async () => {
    const scrolled = vi.fn();
    Element.prototype.scrollIntoView = scrolled;
    const user = await renderLoaded([...demoAgents]);
    await user.click(screen.getByRole('cell', { name: 'acct-ws-014' }));
    const pane = document.querySelector('.detail-pane')!.parentElement!;
    expect(pane).toHaveFocus();
    expect(scrolled).toHaveBeenCalledTimes(1);
    screen.getByRole('cell', { name: 'dc-srv-002' }).closest<HTMLElement>('[role="row"]')!.focus();
    await user.keyboard('{Enter}');
    expect(document.querySelector('.detail-pane .host')).toHaveTextContent('dc-srv-002');
    expect(document.querySelector('.detail-pane')!.parentElement).toHaveFocus();
    expect(scrolled).toHaveBeenCalledTimes(2);
    delete (Element.prototype as Partial<Element>).scrollIntoView;
  });

  it('keeps the selection and the pane across the layouts; tiles select too', async () => {
    const user = await renderLoaded([...demoAgents]);
    await user.click(screen.getByRole('cell', { name: 'dc-srv-002' }));
    await user.click(screen.getByRole('button', { name: /Grid/ }));
    expect(screen.getByRole('button', { name: /Grid/ })).toHaveAttribute('aria-pressed', 'true');
    const tiles = document.querySelectorAll('.thumb-tile');
    expect([...tiles].map((t) => t.querySelector('.name')?.textContent)).toEqual([
      'acct-ws-014',
      'dc-srv-002',
      'sales-ws-088',
      'vdi-pool-221',
    ]);
    expect(tiles[1]).toHaveClass('selected');
    expect([...tiles].map((t) => t.querySelector('.thumb-shot')?.textContent)).toEqual([
      'live screen',
      'live screen',
      'offline',
      'live screen',
    ]);
    await user.click(screen.getByRole('button', { name: /Remote Work/ }));
    const remoteTiles = document.querySelectorAll('.thumb-tile');
    expect([...remoteTiles].map((t) => t.querySelector('.thumb-shot')?.textContent)).toEqual([
      'ACME\\jsmith',
      '—',
      'offline',
      'j.doe',
    ]);
    expect(remoteTiles[0].querySelector('.thumb-metric')).toHaveTextContent('40% · 73%');
    await user.click(remoteTiles[3]);
    expect(document.querySelector('.detail-pane .host')).toHaveTextContent('vdi-pool-221');
  });
});

describe('AccessView group tree', () => {
  it('folds and unfolds the groups under All Machines with its arrow', async () => {
    const user = await renderLoaded([...demoAgents]);
    const arrow = screen.getByRole('button', { name: 'Groups under All Machines' });
    expect(arrow).toHaveAttribute('aria-expanded', 'true');
    await user.click(arrow);
    expect(arrow).toHaveAttribute('aria-expanded', 'false');
    expect(screen.queryByRole('button', { name: /^Online/ })).toBeNull();
    expect(groupButton('All Machines')).toBeInTheDocument();
    await user.click(arrow);
    await user.click(groupButton('Offline'));
    expect(listed()).toEqual(['sales-ws-088']);
  });
});

describe('AccessView Connect', () => {
  it('opens a stub session that says so when no server answered, without selecting the row', async () => {
    vi.spyOn(Date, 'now').mockReturnValue(1_700_000_000_000);
    const createSession = vi.spyOn(api, 'createSession').mockRejectedValue(new TypeError('Failed to fetch'));
    const user = await renderLoaded([...demoAgents]);
    const row = screen.getByRole('cell', { name: 'acct-ws-014' }).closest<HTMLElement>('[role="row"]') as HTMLElement;
    await user.click(within(row).getByRole('button', { name: 'Connect' }));
    expect(createSession).toHaveBeenCalledWith('m-ws-014', 'access');
    const dialog = await screen.findByRole('dialog');
    expect(dialog).toHaveTextContent('stub-m-ws-014-1700000000000');
    // The window itself tells why, since it covers the banner.
    expect(within(dialog).getByRole('status')).toHaveTextContent(
      'Stub session, nothing is connected: No server answered POST /sessions (Failed to fetch).',
    );
    expect(dialog).not.toHaveTextContent('Connected to');
    expect(screen.getByRole('alert')).toHaveTextContent(
      'No server answered POST /sessions (Failed to fetch) — showing stub handle',
    );
    expect(row).not.toHaveClass('selected');
    expect(document.querySelector('.detail-pane')).toBeNull();
  });

  it('opens no window when the server refuses, and shows its status and message', async () => {
    vi.spyOn(api, 'createSession').mockRejectedValue(new ApiError(409, 'endpoint offline', null));
    const user = await renderLoaded([...demoAgents]);
    await user.click(within(screen.getAllByRole('row')[1]).getByRole('button', { name: 'Connect' }));
    expect(await screen.findByRole('alert')).toHaveTextContent(/^POST \/sessions 409: endpoint offline$/);
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();
    expect(screen.queryByRole('button', { name: 'Connecting…' })).not.toBeInTheDocument();
  });

  it('shows a refused Connect beside the Connect pressed: in the detail pane, or above the list', async () => {
    vi.spyOn(api, 'createSession').mockRejectedValue(new ApiError(409, 'endpoint offline', null));
    const user = await renderLoaded([...demoAgents]);
    await user.click(screen.getByRole('cell', { name: 'dc-srv-002' }));
    const pane = (): HTMLElement => document.querySelector('.detail-pane')!.parentElement!;
    await user.click(within(document.querySelector('.detail-pane')!).getByRole('button', { name: /Connect$/ }));
    expect(await within(pane()).findByRole('alert')).toHaveTextContent('POST /sessions 409: endpoint offline');
    expect(screen.getAllByRole('alert')).toHaveLength(1);

    const row = screen.getByRole('cell', { name: 'acct-ws-014' }).closest<HTMLElement>('[role="row"]') as HTMLElement;
    await user.click(within(row).getByRole('button', { name: 'Connect' }));
    await waitFor(() => expect(within(pane()).queryByRole('alert')).toBeNull());
    expect(screen.getByRole('alert')).toHaveTextContent('POST /sessions 409: endpoint offline');
    expect(screen.getByRole('alert').compareDocumentPosition(screen.getByRole('table', { name: 'Endpoints' }))).toBe(
      Node.DOCUMENT_POSITION_FOLLOWING,
    );
  });

  it('opens the server grant with its token masked; a Connect clears an earlier load banner', async () => {
    vi.spyOn(api, 'createSession').mockResolvedValue({
      session_id: 'sess-real-1',
      rendezvous_url: 'wss://rv.example/session/1',
      session_token: 'secret-token-value',
      kind: 'support',
    });
    const user = await renderLoaded(new TypeError('Failed to fetch'));
    expect(screen.getByRole('alert')).toHaveTextContent('No server answered GET /agents (Failed to fetch)');
    await user.click(screen.getByRole('cell', { name: 'dc-srv-002' }));
    await user.click(screen.getByRole('button', { name: /^Connect Connect$/ }));
    const dialog = await screen.findByRole('dialog');
    expect(dialog).toHaveTextContent('sess-real-1');
    expect(dialog).toHaveTextContent(/Remote session — access/);
    expect(within(dialog).queryByText(/Stub session/)).not.toBeInTheDocument();
    expect(document.body.innerHTML).not.toContain('secret-token-value');
    expect(screen.queryByRole('alert')).not.toBeInTheDocument();
    expect(screen.getByText('(offline seed — server unreachable)')).toBeInTheDocument();
  });

  it('moves the connecting mark to the later Connect; only its answer opens a window', async () => {
    const answers: ((value: unknown) => void)[] = [];
    vi.spyOn(api, 'createSession').mockImplementation(() => new Promise((resolve) => answers.push(resolve)));
    const user = await renderLoaded([...demoAgents]);
    const connectIn = (hostname: string): HTMLElement =>
      within(
        screen.getByRole('cell', { name: hostname }).closest<HTMLElement>('[role="row"]') as HTMLElement,
      ).getByRole('button');
    await user.click(connectIn('acct-ws-014'));
    await user.click(connectIn('dc-srv-002'));
    expect(connectIn('acct-ws-014')).toHaveTextContent(/^Connect$/);
    expect(connectIn('dc-srv-002')).toHaveTextContent('Connecting…');
    // The superseded request's answer changes nothing.
    await act(async () => answers[0]({ session_id: 'sess-first' }));
    expect(connectIn('dc-srv-002')).toHaveTextContent('Connecting…');
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();
    await act(async () => answers[1]({ session_id: 'sess-second' }));
    expect(screen.getByRole('dialog')).toHaveTextContent('sess-second');
    expect(screen.getAllByRole('dialog')).toHaveLength(1);
    expect(connectIn('dc-srv-002')).toHaveTextContent(/^Connect$/);
  });

  it('marks the endpoint "Connecting…" while its request is pending', async () => {
    let answer: (value: unknown) => void = () => {};
    vi.spyOn(api, 'createSession').mockReturnValue(new Promise((resolve) => (answer = resolve)));
    const user = await renderLoaded([...demoAgents]);
    await user.click(within(screen.getAllByRole('row')[1]).getByRole('button', { name: 'Connect' }));
    expect(screen.getByRole('button', { name: 'Connecting…' })).toBeDisabled();
    await act(async () => answer({ session_id: 's-1' }));
    expect(screen.queryByRole('button', { name: 'Connecting…' })).not.toBeInTheDocument();
    expect(await screen.findByRole('dialog')).toHaveTextContent('s-1');
  });
});
