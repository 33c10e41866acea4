import { act, cleanup, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { type AlertRule, api, ApiError, NotJsonAnswerError } from '../api';
import { AlertsView } from './alerts-view';

const serverRule = (id: string, change: Partial<AlertRule> = {}): AlertRule => ({
  id,
  name: `Rule ${id}`,
  metric: 'hw.cpu_temp_c',
  group: 'AND',
  comparator: 'gt',
  trigger_threshold: 85,
  clear_threshold: 75,
  enabled: true,
  webhook_sinks: [],
  ...change,
});

/** A promise the test settles by hand. */
function deferred<T>(): {
  promise: Promise<T>;
  resolve: (v: T) => Promise<void>;
  reject: (e: unknown) => Promise<void>;
} {
  let resolve!: (v: T) => void;
  let reject!: (e: unknown) => void;
  const promise = new Promise<T>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return {
    promise,
    resolve: (v) => act(async () => resolve(v)),
    reject: (e) => act(async () => reject(e)),
  };
}

afterEach(() => {
  vi.restoreAllMocks();
});

function setup(list: () => Promise<AlertRule[]>): ReturnType<typeof userEvent.setup> {
  vi.spyOn(api, 'listAlertRules').mockImplementation(list);
  render(<AlertsView />);
  return userEvent.setup();
}

const rulesTable = (): HTMLElement => screen.getByRole('table', { name: 'Alert rules' });
const bodyRows = (): HTMLElement[] => within(rulesTable()).getAllByRole('row').slice(1);
const ruleNames = (): string[] => bodyRows().map((r) => r.children[1]?.textContent ?? '');
const count = (): string => screen.getByRole('status').textContent ?? '';
const node = (name: string): HTMLElement => screen.getByRole('button', { name: new RegExp(`^${name}`) });
const offline = (): Promise<AlertRule[]> => Promise.reject(new NotJsonAnswerError());

async function saveNewRule(user: ReturnType<typeof userEvent.setup>): Promise<void> {
  await user.click(screen.getByRole('button', { name: 'New rule' }));
  await user.click(screen.getByRole('button', { name: 'Save rule' }));
}

describe('AlertsView', () => {
  it('shows no empty row while loading, then the server rules', async () => {
    const load = deferred<AlertRule[]>();
    setup(() => load.promise);
    expect(screen.getByRole('button', { name: 'Loading…' })).toBeDisabled();
    expect(bodyRows()).toHaveLength(0);
    // A load in progress shows no zeros.
    expect(count()).toBe('Loading rules…');
    expect(node('Monitoring Alerts')).toHaveTextContent('Monitoring Alerts…');
    await load.resolve([serverRule('ar-temp'), serverRule('ar-swap')]);
    expect(ruleNames()).toEqual(['Rule ar-temp', 'Rule ar-swap']);
    expect(count()).toBe('2 rules in Monitoring Alerts');
    // Each group counts the rules it lists.
    expect(node('Monitoring Alerts')).toHaveTextContent('Monitoring Alerts2');
    expect(screen.queryByRole('alert')).toBeNull();
    expect(screen.queryByText('(offline seed — server unreachable)')).toBeNull();
  });

  it('without a server shows the demo rules, the note and the banner, group by group', async () => {
    const user = setup(offline);
    expect(await screen.findByRole('alert')).toHaveTextContent(
      'No server answered GET /alert-rules (the answer was a page, not JSON)',
    );
    expect(screen.getByText('(offline seed — server unreachable)')).toBeInTheDocument();
    expect(ruleNames()).toEqual(['Low disk space', 'Sustained memory pressure', 'CPU saturation']);
    await user.click(node('Servers'));
    expect(ruleNames()).toEqual(['Sustained memory pressure', 'CPU saturation']);
    expect(count()).toBe('2 rules in Servers');
    expect(node('Servers')).toHaveAttribute('aria-current', 'true');
    await user.click(node('Triggered Alerts'));
    expect(count()).toBe('1 rule in Triggered Alerts');
    await user.click(screen.getByRole('button', { name: /Server Event Alerts/ }));
    expect(screen.queryByRole('table')).toBeNull();
    expect(document.querySelectorAll('.tags .tag')).toHaveLength(16);
    expect(count()).toBe('0 rules in Server Event Alerts');
  });

  it('draws the group tree with counts, the child indent and the triggered badge in the warning colour', async () => {
    setup(offline);
    await screen.findByRole('alert');
    const badge = (name: string): HTMLElement => node(name).querySelector('.count-badge') as HTMLElement;
    expect(
      ['Monitoring Alerts', 'Triggered Alerts', 'Servers', 'Workstations'].map((n) => badge(n).textContent),
    ).toEqual(['3', '1', '2', '1']);
    expect(badge('Triggered Alerts')).toHaveClass('warning');
    expect(badge('Servers')).not.toHaveClass('zero');
    expect(badge('Servers')).not.toHaveClass('warning');
    expect(node('Servers')).toHaveClass('tree-node child');
    expect(node('Monitoring Alerts')).not.toHaveClass('child');
  });

  it('shows each column: status, trigger symbol, hysteresis warning, triggered count and sinks', async () => {
    setup(async () => [
      serverRule('ar-disk', {
        comparator: 'lt',
        trigger_threshold: 10,
        clear_threshold: 20,
        webhook_sinks: ['splunk-prod', 'secops'],
      }),
      serverRule('ar-flat', { clear_threshold: 85, enabled: false }),
      serverRule('ar-eq', { comparator: 'eq' }),
    ]);
    await screen.findByText('Rule ar-disk');
    const [disk, flat, eq] = bodyRows();
    expect(disk.children[0].querySelector('.si-online')).toHaveAttribute('title', 'Active');
    expect(disk.children[4]).toHaveTextContent('< 10');
    expect(disk.children[5]).toHaveTextContent(/^back to 20$/);
    expect(disk.children[6].querySelector('span')).toHaveClass('triggered-count');
    expect(within(disk.children[7] as HTMLElement).getAllByText(/splunk-prod|secops/)).toHaveLength(2);
    expect(flat).toHaveClass('dimmed');
    expect(flat.children[0].querySelector('.si-offline')).toHaveAttribute('title', 'Inactive');
    expect(flat.children[5]).toHaveTextContent('back to 85 ⚠ no hysteresis');
    expect(within(flat.children[5] as HTMLElement).getByText('⚠ no hysteresis')).toHaveClass('status-warn');
    expect(flat.children[6]).toHaveTextContent('0');
    expect(flat.children[7]).toHaveTextContent('none');
    expect(eq.children[4]).toHaveTextContent('eq 85');
  });

  it('malformed server rules never break the table', async () => {
    const raw: unknown = [
      serverRule('ar-x'),
      { id: 'ar-x', name: 5, trigger_threshold: 'hot', webhook_sinks: 'all' },
      null,
      'text',
    ];
    setup(async () => raw as AlertRule[]);
    await screen.findByText('Rule ar-x');
    expect(bodyRows()).toHaveLength(2);
    expect(bodyRows()[1].children[4]).toHaveTextContent('—');
    expect(bodyRows()[1].children[7]).toHaveTextContent('none');
  });

  it('an empty group reads "No rules in this group."', async () => {
    const user = setup(async () => [serverRule('ar-temp')]);
    await screen.findByText('Rule ar-temp');
    await user.click(node('Servers'));
    expect(screen.getByRole('cell', { name: 'No rules in this group.' }).parentElement).toHaveClass('grid-empty');
  });

  it('a stored rule is appended as answered, under Monitoring Alerts only', async () => {
    const user = setup(async () => [serverRule('ar-temp')]);
    await screen.findByText('Rule ar-temp');
    const create = vi
      .spyOn(api, 'createAlertRule')
      .mockImplementation(async (rule) => ({ ...rule, id: 'ar-srv1', created_at: 'now' }));
    await saveNewRule(user);
    expect(create).toHaveBeenCalledTimes(1);
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(ruleNames()).toEqual(['Rule ar-temp', 'New threshold rule']);
    for (const group of ['Triggered Alerts', 'Servers', 'Workstations']) {
      await user.click(node(group));
      expect(ruleNames()).not.toContain('New threshold rule');
    }
  });

  it.each<[string, () => Promise<unknown>, string]>([
    ['an answer that is not a rule record', async () => ['stored'], 'New threshold rule'],
    ['an empty answer', async () => null, 'New threshold rule'],
    [
      'no server answering (a page, not JSON)',
      async () => Promise.reject(new NotJsonAnswerError()),
      'New threshold ruleKept on this device',
    ],
    [
      'no server answering (transport)',
      async () => Promise.reject(new TypeError('Failed to fetch')),
      'New threshold ruleKept on this device',
    ],
  ])('%s keeps the rule as sent under a local id, without a banner', async (_case, answer, listed) => {
    const user = setup(async () => []);
    await screen.findByText('No rules in this group.');
    vi.spyOn(api, 'createAlertRule').mockImplementation(answer);
    vi.spyOn(Date, 'now').mockReturnValue(1_789_000_000_000);
    await saveNewRule(user);
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(ruleNames()).toEqual([listed]);
    expect(bodyRows()[0].children[4]).toHaveTextContent('> 95');
    expect(bodyRows()[0].children[7]).toHaveTextContent('custom-webhook');
    expect(screen.queryByRole('alert')).toBeNull();
  });

  it('a refused save keeps the editor open with what was typed and the refusal, and adds nothing', async () => {
    const user = setup(async () => [serverRule('ar-temp')]);
    await screen.findByText('Rule ar-temp');
    const create = vi
      .spyOn(api, 'createAlertRule')
      .mockRejectedValueOnce(new ApiError(500, 'rule store unavailable', null))
      .mockImplementationOnce(async (rule) => ({ ...rule, id: 'ar-srv2' }));
    await user.click(screen.getByRole('button', { name: 'New rule' }));
    const name = screen.getByRole('textbox', { name: 'Rule name' });
    await user.clear(name);
    await user.type(name, 'Disk nearly full');
    await user.click(screen.getByRole('button', { name: 'Save rule' }));
    const dialog = await screen.findByRole('dialog');
    expect(await within(dialog).findByRole('alert')).toHaveTextContent('POST /alert-rules 500: rule store unavailable');
    expect(name).toHaveValue('Disk nearly full');
    expect(ruleNames()).toEqual(['Rule ar-temp']);
    // Save is offered again, and a save that succeeds closes the editor.
    await user.click(within(dialog).getByRole('button', { name: 'Save rule' }));
    expect(create).toHaveBeenCalledTimes(2);
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
    expect(ruleNames()).toEqual(['Rule ar-temp', 'Disk nearly full']);
  });

  it('the editor stays open with Save disabled while the save runs; a second click posts nothing', async () => {
    const user = setup(async () => []);
    await screen.findByText('No rules in this group.');
    const answer = deferred<unknown>();
    const create = vi.spyOn(api, 'createAlertRule').mockReturnValue(answer.promise);
    await saveNewRule(user);
    const save = screen.getByRole('button', { name: 'Save rule' });
    expect(save).toBeDisabled();
    await user.click(save);
    expect(create).toHaveBeenCalledTimes(1);
    await answer.resolve({ id: 'ar-srv9' });
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(ruleNames()).toEqual(['New threshold rule']);
  });

  it('Refresh keeps the rules kept locally, and takes stored rules from the server again', async () => {
    const load = vi
      .fn<() => Promise<AlertRule[]>>()
      .mockResolvedValueOnce([serverRule('ar-temp')])
      .mockResolvedValueOnce([serverRule('ar-temp')]);
    const user = setup(load);
    await screen.findByText('Rule ar-temp');
    vi.spyOn(api, 'createAlertRule')
      .mockRejectedValueOnce(new TypeError('Failed to fetch'))
      .mockResolvedValueOnce({ id: 'ar-srv3', name: 'Stored' });
    await saveNewRule(user);
    await saveNewRule(user);
    expect(ruleNames()).toEqual(['Rule ar-temp', 'Stored', 'New threshold ruleKept on this device']);
    await user.click(screen.getByRole('button', { name: 'Refresh' }));
    await screen.findByRole('button', { name: 'Refresh' });
    // The stand-in server's second answer lacks the stored rule; the local one stays.
    expect(ruleNames()).toEqual(['Rule ar-temp', 'New threshold ruleKept on this device']);
  });

  it('a rule saved while no server answered outlives the view and a restart; a damaged store keeps none', async () => {
    vi.spyOn(api, 'createAlertRule').mockRejectedValue(new NotJsonAnswerError());
    const user = setup(async () => []);
    await screen.findByText('No rules in this group.');
    await saveNewRule(user);
    cleanup();
    // A new console reads what this device kept.
    setup(async () => []);
    expect(await screen.findByText('New threshold rule')).toBeInTheDocument();
    expect(node('Monitoring Alerts')).toHaveTextContent('1');
    cleanup();
    localStorage.setItem('rookvale_kept_rules', '{not json');
    setup(async () => []);
    expect(await screen.findByText('No rules in this group.')).toBeInTheDocument();
  });

  it('Create group shows the message "New alert group" and nothing else', async () => {
    const user = setup(async () => []);
    const alert = vi.spyOn(window, 'alert').mockImplementation(() => undefined);
    await user.click(screen.getByRole('button', { name: 'Create group' }));
    expect(alert).toHaveBeenCalledWith('New alert group');
    expect(screen.queryByRole('dialog')).toBeNull();
  });
});
