import { Profiler } from 'react';
import { act, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { type Agent, api, ApiError, NotJsonAnswerError } from '../api';
import { maxInFlight } from './request-pump';
import { createToolboxesStore } from './run-store';
import { ToolboxesView } from './toolboxes-view';
import { agent } from '../demo/agent.fixture';

interface Pending {
  path: string;
  body: unknown;
  signal: AbortSignal | null | undefined;
  resolve: (answer: unknown) => void;
  reject: (err: unknown) => void;
}

/** Script requests that wait until the test answers them, in any order. */
function holdScriptRequests(): Pending[] {
  const pending: Pending[] = [];
  vi.spyOn(api, 'request').mockImplementation(
    (path, options) =>
      new Promise((resolve, reject) => {
        pending.push({ path, body: JSON.parse(String(options?.body)), signal: options?.signal, resolve, reject });
      }),
  );
  return pending;
}

type Rendered = ReturnType<typeof userEvent.setup> & { unmount: () => void };

async function renderLoaded(answer: Agent[] | Error): Promise<Rendered> {
  if (answer instanceof Error) vi.spyOn(api, 'listAgents').mockRejectedValue(answer);
  else vi.spyOn(api, 'listAgents').mockResolvedValue(answer);
  const user = userEvent.setup();
  const { unmount } = render(<ToolboxesView store={createToolboxesStore()} />);
  await waitFor(() => expect(screen.getByRole('button', { name: 'Refresh' })).toBeEnabled());
  return Object.assign(user, { unmount });
}

const table = (): HTMLElement => screen.getByRole('table', { name: 'Endpoints' });
const runButton = (): HTMLElement => screen.getByRole('button', { name: /^Run on |^Running…$/ });
/** The run status cell of the row of a hostname. */
function runCell(hostname: string): string {
  const row = within(table())
    .getByRole('checkbox', { name: `Select ${hostname}` })
    .closest<HTMLElement>('[role="row"]')!;
  return within(row).getAllByRole('cell')[5].textContent ?? '';
}
const tally = (): string => screen.getByRole('status').textContent ?? '';

beforeEach(() => vi.restoreAllMocks());
afterEach(() => vi.restoreAllMocks());

describe('ToolboxesView: tool choice', () => {
  it('starts on Disk Cleanup; Security switches to AV Quick Scan; Collect Event Logs shows its entity', async () => {
    const user = await renderLoaded([]);
    const terms = (): string[] => screen.getAllByRole('definition').map((d) => d.textContent ?? '');
    expect(screen.getByRole('combobox', { name: 'Tool' })).toHaveDisplayValue('Disk Cleanup');
    expect(terms()).toEqual([
      'ServerUtilsGetDiskUsage; cleanmgr /verylowdisk',
      'none',
      'PRE:disk_usage, POST:log_file',
    ]);

    await user.click(screen.getByRole('button', { name: 'Security' }));
    expect(screen.getByRole('button', { name: 'Security' })).toHaveAttribute('aria-pressed', 'true');
    expect(screen.getByRole('combobox', { name: 'Tool' })).toHaveDisplayValue('AV Quick Scan');
    expect(terms().slice(1)).toEqual(['none', 'POST:log_file']);

    await user.click(screen.getByRole('button', { name: 'Maintenance' }));
    await user.selectOptions(screen.getByRole('combobox', { name: 'Tool' }), 'Collect Event Logs');
    expect(terms()[1]).toMatch(/^@Emails\(.+@.+\)$/);
  });
});

describe('ToolboxesView: endpoints and selection', () => {
  it('shows statuses as text, with a style class only for known ones', async () => {
    await renderLoaded([
      agent({ machine_id: 'm-1', hostname: 'one', status: 'online' }),
      agent({ machine_id: 'm-2', hostname: 'two', status: 'modal-backdrop' }),
      agent({ machine_id: 'm-3', hostname: 'three', status: '' }),
    ]);
    const badges = within(table())
      .getAllByRole('row')
      .slice(1)
      .map((row) => within(row).getAllByRole('cell')[3].firstElementChild!);
    expect(badges.map((b) => [b.className, b.textContent])).toEqual([
      ['badge online', 'online'],
      ['badge role', 'modal-backdrop'],
      ['badge idle', 'unknown'],
    ]);
  });

  it('counts only selected endpoints still listed, across a reload', async () => {
    vi.spyOn(api, 'listAgents')
      .mockResolvedValueOnce([
        agent({ machine_id: 'm-1', hostname: 'one' }),
        agent({ machine_id: 'm-2', hostname: 'two' }),
      ])
      .mockResolvedValueOnce([agent({ machine_id: 'm-2', hostname: 'two' })]);
    const user = userEvent.setup();
    render(<ToolboxesView store={createToolboxesStore()} />);
    await user.click(await screen.findByRole('checkbox', { name: 'Select all' }));
    expect(screen.getByText('2 of 2 selected')).toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'Refresh' }));
    await screen.findByText('1 of 1 selected');
    expect(runButton()).toHaveTextContent('Run on 1 selected endpoint');
    expect(screen.getByRole('checkbox', { name: 'Select all' })).toBeChecked();
  });

  it('selects all distinct ids, never an endpoint without an id, and clears them all again', async () => {
    const user = await renderLoaded([
      agent({ machine_id: 'm-1', hostname: 'one' }),
      agent({ machine_id: 'm-1', hostname: 'one again' }),
      agent({ machine_id: '', hostname: 'nameless' }),
      agent({ machine_id: 'm-2', hostname: 'two' }),
    ]);
    expect(runButton()).toBeDisabled();
    expect(screen.getByRole('checkbox', { name: 'Select nameless' })).toBeDisabled();
    await user.click(screen.getByRole('checkbox', { name: 'Select one' }));
    expect(screen.getByRole('checkbox', { name: 'Select one again' })).toBeChecked();
    expect(screen.getByText('1 of 4 selected')).toBeInTheDocument();
    await user.click(screen.getByRole('checkbox', { name: 'Select all' }));
    expect(screen.getByRole('checkbox', { name: 'Select all' })).toBeChecked();
    expect(runButton()).toHaveTextContent('Run on 2 selected endpoints');
    await user.click(screen.getByRole('checkbox', { name: 'Select all' }));
    expect(screen.getByText('0 of 4 selected')).toBeInTheDocument();
    expect(runButton()).toBeDisabled();
  });

  it('with no endpoints shows the empty row and a disabled Run', async () => {
    await renderLoaded([]);
    expect(screen.getByRole('cell', { name: 'No endpoints available.' }).parentElement).toHaveClass('grid-empty');
    expect(runButton()).toHaveTextContent('Run on 0 selected endpoints');
    expect(runButton()).toBeDisabled();
    expect(screen.getByRole('checkbox', { name: 'Select all' })).not.toBeChecked();
    expect(screen.queryByRole('status')).not.toBeInTheDocument();
  });

  it('filters the rows shown; select all then takes only those', async () => {
    const user = await renderLoaded([
      agent({ machine_id: 'm-1', hostname: 'db-server' }),
      agent({ machine_id: 'm-2', hostname: 'ws-2', status: 'online', tags: ['server'] }),
      agent({ machine_id: 'm-3', hostname: 'ws-3' }),
    ]);
    await user.type(screen.getByRole('combobox', { name: 'Filter endpoints' }), 'SERV');
    expect(within(table()).getAllByRole('checkbox').length).toBe(3);
    await user.click(screen.getByRole('checkbox', { name: 'Select all' }));
    expect(screen.getByText('2 of 3 selected')).toBeInTheDocument();
    await user.type(screen.getByRole('combobox', { name: 'Filter endpoints' }), 'nothing');
    expect(screen.getByRole('cell', { name: 'No endpoints match the filter.' })).toBeInTheDocument();
  });
});

describe('ToolboxesView: a run', () => {
  it('without a server runs Disk Cleanup on the four demo endpoints with the stub results', async () => {
    vi.spyOn(api, 'request').mockRejectedValue(new NotJsonAnswerError());
    const user = await renderLoaded(new NotJsonAnswerError());
    expect(screen.getByRole('alert')).toHaveTextContent(
      'No server answered GET /agents (the answer was a page, not JSON)',
    );
    expect(screen.getByText('(offline seed — server unreachable)')).toBeInTheDocument();
    await user.click(screen.getByRole('checkbox', { name: 'Select all' }));
    await user.click(runButton());
    // The offline endpoint is named before the run starts.
    const ask = screen.getByRole('dialog', { name: 'Confirm run' });
    expect(ask).toHaveTextContent('1 of 4 is offline: sales-ws-088');
    await user.click(within(ask).getByRole('button', { name: 'Run' }));
    await waitFor(() => expect(tally()).toBe('Dispatched to 4 endpoints —  1 ok, 3 failed, 0 in flight.'));
    expect(screen.queryByRole('alert')).not.toBeInTheDocument();
    expect(['acct-ws-014', 'dc-srv-002', 'vdi-pool-221', 'sales-ws-088'].map(runCell)).toEqual([
      'ok [0]Disk Cleanup: completed (mocked — §4 engine not wired).',
      'failed [1602]Disk Cleanup: reboot required to finish.',
      'failed [2]Disk Cleanup: endpoint disconnected mid-run.',
      'failed [2]Disk Cleanup: endpoint disconnected mid-run.',
    ]);
    expect(runButton()).toHaveTextContent('Run on 4 selected endpoints');
    expect(runButton()).toHaveAttribute('aria-disabled', 'false');
  });

  it('goes queued, running, then ended in whatever order the answers come, ending with the last', async () => {
    const pending = holdScriptRequests();
    const user = await renderLoaded([
      agent({ machine_id: 'm-a', hostname: 'alpha' }),
      agent({ machine_id: 'm-b', hostname: 'beta' }),
      agent({ machine_id: 'm-c', hostname: 'gamma' }),
    ]);
    await user.click(screen.getByRole('checkbox', { name: 'Select all' }));
    await user.click(runButton());
    expect(runButton()).toHaveTextContent('Running…');
    // Unavailable but still holding the focus it had when pressed.
    expect(runButton()).toHaveAttribute('aria-disabled', 'true');
    expect(runButton()).toHaveFocus();
    await user.click(runButton());
    expect(pending).toHaveLength(3);
    await waitFor(() => expect(runCell('alpha')).toBe('running'));
    expect(pending.map((p) => p.path)).toEqual(['/agents/m-a/scripts', '/agents/m-b/scripts', '/agents/m-c/scripts']);
    expect(pending[0].body).toEqual({
      script: 'ServerUtilsGetDiskUsage; cleanmgr /verylowdisk',
      entities: [],
      phase_hints: ['PRE:disk_usage', 'POST:log_file'],
    });

    pending[2].resolve({ return_status: 0, summary: 'cleaned' });
    pending[0].resolve({ return_status: 3010 });
    await waitFor(() => expect(tally()).toBe('Dispatched to 3 endpoints —  1 ok, 1 failed, 1 in flight.'));
    expect([runCell('alpha'), runCell('beta'), runCell('gamma')]).toEqual([
      'failed [3010]completed',
      'running',
      'ok [0]cleaned',
    ]);
    expect(runButton()).toHaveTextContent('Running…');

    // A refusal is the server's own result: its status and message, never the mocked one.
    pending[1].reject(new ApiError(409, 'endpoint beta is offline', null));
    await waitFor(() => expect(runButton()).toHaveTextContent('Run on 3 selected endpoints'));
    expect(runCell('beta')).toBe('failed [409]endpoint beta is offline');
    expect(tally()).toBe('Dispatched to 3 endpoints —  1 ok, 2 failed, 0 in flight.');
  });

  it('sends ids as one escaped path segment, and a new run drops the earlier results', async () => {
    const pending = holdScriptRequests();
    const user = await renderLoaded([
      agent({ machine_id: 'a/b c', hostname: 'slashed' }),
      agent({ machine_id: 'm-2', hostname: 'two' }),
    ]);
    await user.click(screen.getByRole('checkbox', { name: 'Select slashed' }));
    await user.click(runButton());
    await waitFor(() => expect(pending).toHaveLength(1));
    expect(pending[0].path).toBe('/agents/a%2Fb%20c/scripts');
    pending[0].resolve({});
    await waitFor(() => expect(runButton()).toHaveAttribute('aria-disabled', 'false'));

    await user.click(screen.getByRole('checkbox', { name: 'Select slashed' }));
    await user.click(screen.getByRole('checkbox', { name: 'Select two' }));
    await user.click(runButton());
    await waitFor(() => expect(runCell('two')).toBe('running'));
    expect(runCell('slashed')).toBe('—');
    expect(tally()).toBe('Dispatched to 1 endpoint —  0 ok, 0 failed, 1 in flight.');
  });

  it('keeps running while the view is gone, and shows the run, its results and the choices on return', async () => {
    const pending = holdScriptRequests();
    const store = createToolboxesStore();
    const endpoints = [
      agent({ machine_id: 'm-1', hostname: 'one' }),
      agent({ machine_id: 'm-2', hostname: 'two' }),
      agent({ machine_id: 'm-3', hostname: 'three' }),
    ];
    vi.spyOn(api, 'listAgents').mockResolvedValue(endpoints);
    const user = userEvent.setup();
    const first = render(<ToolboxesView store={store} />);
    await user.click(await screen.findByRole('button', { name: 'Security' }));
    await user.click(screen.getByRole('checkbox', { name: 'Select all' }));
    await user.type(screen.getByRole('combobox', { name: 'Filter endpoints' }), 'o');
    await user.click(runButton());
    await waitFor(() => expect(pending).toHaveLength(3));
    first.unmount();

    pending[0].resolve({ return_status: 0, summary: 'clean' });
    pending[1].resolve({ return_status: 0, summary: 'clean' });
    await waitFor(() => expect(store.run().ok).toBe(2));
    render(<ToolboxesView store={store} />);
    await waitFor(() => expect(runCell('one')).toBe('ok [0]clean'));
    expect(tally()).toBe('Dispatched to 3 endpoints —  2 ok, 0 failed, 1 in flight.');
    expect(screen.getByText('2 of 3 · 0 failed')).toBeInTheDocument();
    expect(screen.getByRole('combobox', { name: 'Filter endpoints' })).toHaveValue('o');
    expect(screen.getByRole('button', { name: 'Security' })).toHaveAttribute('aria-pressed', 'true');
    expect(screen.getByText('3 of 3 selected')).toBeInTheDocument();
    pending[2].resolve({ return_status: 0, summary: 'clean' });
    await waitFor(() => expect(runButton()).toHaveTextContent('Run on 3 selected endpoints'));
    expect(screen.getByRole('group', { name: 'Results' })).toHaveTextContent('3 ok · clean');
  });

  it('cancel sends nothing more; the requests in flight finish and are shown', async () => {
    const pending = holdScriptRequests();
    const fleet = Array.from({ length: 40 }, (_, i) => agent({ machine_id: `m-${i}`, hostname: `host-${i}` }));
    const user = await renderLoaded(fleet);
    await user.click(screen.getByRole('checkbox', { name: 'Select all' }));
    await user.click(runButton());
    await user.click(within(screen.getByRole('dialog')).getByRole('button', { name: 'Run' }));
    await waitFor(() => expect(pending).toHaveLength(maxInFlight));
    pending[0].resolve({ return_status: 5 });
    await waitFor(() => expect(screen.getByText('1 of 40 · 1 failed')).toBeInTheDocument());
    expect(screen.getByRole('progressbar', { name: 'Run progress' })).toHaveAttribute('value', '1');
    await user.click(screen.getByRole('button', { name: 'Cancel run' }));
    expect(screen.getByRole('button', { name: 'Cancel run' })).toBeDisabled();
    expect(runButton()).toHaveFocus();
    const sent = pending.length;
    expect(sent).toBe(maxInFlight + 1);
    expect(tally()).toBe(
      `Dispatched to ${sent} endpoints —  0 ok, 1 failed, ${sent - 1} in flight. ${40 - sent} not sent: cancelled.`,
    );
    expect(runCell('host-39')).toBe('cancelled');
    pending.slice(1).forEach((p) => p.resolve({ return_status: 0, summary: 'done' }));
    await waitFor(() => expect(runButton()).toHaveTextContent('Run on 40 selected endpoints'));
    expect(pending).toHaveLength(sent);
    expect(runCell('host-1')).toBe('ok [0]done');
    expect(screen.queryByRole('button', { name: 'Cancel run' })).not.toBeInTheDocument();
    expect(screen.getByRole('group', { name: 'Results' })).toHaveTextContent(
      `${sent - 1} ok · done${40 - sent} cancelled1 failed [5] · completed`,
    );
  });

  it('draws only the rows in view of a long list, and applies a burst of answers in a few renders', async () => {
    const fleet = Array.from({ length: 1000 }, (_, i) => agent({ machine_id: `m-${i}`, hostname: `host-${i}` }));
    vi.spyOn(api, 'listAgents').mockResolvedValue(fleet);
    const pending = holdScriptRequests();
    let commits = 0;
    const user = userEvent.setup();
    render(
      <Profiler id="toolboxes" onRender={() => commits++}>
        <ToolboxesView store={createToolboxesStore()} />
      </Profiler>,
    );
    await user.click(await screen.findByRole('checkbox', { name: 'Select all' }));
    expect(within(table()).getAllByRole('checkbox').length).toBeLessThan(100);
    await user.click(runButton());
    // More than 25 endpoints: asked first; Cancel runs nothing, Run runs.
    const ask = screen.getByRole('dialog', { name: 'Confirm run' });
    expect(within(ask).getByRole('heading')).toHaveTextContent(/^Run .+ on 1,000 endpoints\?$/);
    await user.click(within(ask).getByRole('button', { name: 'Cancel' }));
    expect(pending).toHaveLength(0);
    expect(runButton()).toHaveFocus();
    await user.click(runButton());
    expect(within(screen.getByRole('dialog')).getByRole('button', { name: 'Run' })).toHaveFocus();
    await user.keyboard('{Enter}');
    expect(runButton()).toHaveFocus();
    await waitFor(() => expect(pending).toHaveLength(maxInFlight));
    expect(tally()).toBe('Dispatched to 1,000 endpoints —  0 ok, 0 failed, 1,000 in flight.');
    // Answers arrive 20 at a time in separate tasks, as from the network; they render at
    // most once per frame, and the next requests start as earlier ones end.
    commits = 0;
    let answered = 0;
    while (answered < fleet.length) {
      await waitFor(() => expect(pending.length).toBeGreaterThan(answered));
      expect(pending.length - answered).toBeLessThanOrEqual(maxInFlight);
      const batch = pending.slice(answered, answered + 20);
      // Inside act: the renders these answers cause belong to this test.
      await act(async () => {
        batch.forEach((p) => p.resolve({ return_status: 0 }));
        await new Promise((r) => setTimeout(r, 0));
      });
      answered += batch.length;
    }
    await waitFor(() => expect(runButton()).toHaveTextContent('Run on 1,000 selected endpoints'));
    expect(tally()).toBe('Dispatched to 1,000 endpoints —  1,000 ok, 0 failed, 0 in flight.');
    expect(commits).toBeLessThan(25);
  });
});

describe('ToolboxesView: results', () => {
  const endpoints = [
    agent({ machine_id: 'm-1', hostname: '=one', status: 'online' }),
    agent({ machine_id: 'm-2', hostname: 'two', status: 'offline' }),
    agent({ machine_id: 'm-3', hostname: 'three', status: 'online' }),
  ];

  it('groups the outcomes, selects the failed and runs the same tool again on them alone', async () => {
    const pending = holdScriptRequests();
    const user = await renderLoaded(endpoints);
    await user.click(screen.getByRole('button', { name: 'Security' }));
    await user.click(screen.getByRole('checkbox', { name: 'Select all' }));
    await user.click(runButton());
    await user.click(within(screen.getByRole('dialog')).getByRole('button', { name: 'Run' }));
    await waitFor(() => expect(pending).toHaveLength(3));
    pending[0].resolve({ return_status: 1602, summary: 'reboot' });
    pending[1].reject(new ApiError(409, 'endpoint two is offline', null));
    pending[2].resolve({ return_status: 1602, summary: 'reboot' });
    await waitFor(() => expect(runButton()).toHaveTextContent('Run on 3 selected endpoints'));
    const results = screen.getByRole('group', { name: 'Results' });
    expect(
      within(results)
        .getAllByRole('listitem')
        .map((li) => li.textContent),
    ).toEqual(['2 failed [1602] · reboot', '1 failed [409] · endpoint two is offline']);

    await user.click(screen.getByRole('checkbox', { name: 'Select two' }));
    await user.click(within(results).getByRole('button', { name: 'Select failed' }));
    expect(screen.getByText('3 of 3 selected')).toBeInTheDocument();

    // The tool of the run, not the one chosen since; the offline endpoint is named first.
    await user.click(screen.getByRole('button', { name: 'Maintenance' }));
    await user.click(within(results).getByRole('button', { name: 'Re-run on failed' }));
    const ask = screen.getByRole('dialog', { name: 'Confirm run' });
    expect(within(ask).getByRole('heading')).toHaveTextContent('Run AV Quick Scan on 3 endpoints?');
    expect(ask).toHaveTextContent('1 of 3 is offline: two');
    await user.click(within(ask).getByRole('button', { name: 'Run' }));
    await waitFor(() => expect(pending).toHaveLength(6));
    expect(pending[3].body).toEqual(pending[0].body);
    expect(within(results).getByRole('button', { name: 'Re-run on failed' })).toBeDisabled();
  });

  it('copies the results, every endpoint of the run in run order, formula-like names made inert', async () => {
    const pending = holdScriptRequests();
    const writeText = vi.spyOn(navigator.clipboard, 'writeText').mockResolvedValue();
    const user = await renderLoaded(endpoints);
    await user.click(screen.getByRole('checkbox', { name: 'Select =one' }));
    await user.click(screen.getByRole('checkbox', { name: 'Select three' }));
    await user.click(runButton());
    await waitFor(() => expect(pending).toHaveLength(2));
    pending[1].resolve({ return_status: 0, summary: 'done, cleanly' });
    await waitFor(() => expect(runCell('three')).toBe('ok [0]done, cleanly'));
    await user.click(screen.getByRole('button', { name: 'Copy as CSV' }));
    expect(writeText).toHaveBeenCalledWith(
      'Machine,Machine ID,Run status,Code,Summary\r\n\'=one,m-1,running,,\r\nthree,m-3,ok,0,"done, cleanly"\r\n',
    );
  });
});
