import { render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { api, ApiError, type ConsoleUser, NotJsonAnswerError } from '../api';
import { AdminView } from './admin-view';

const user1: ConsoleUser = {
  id: 'u11',
  username: 'r.okafor',
  display_name: 'Rita Okafor',
  role: 'admin',
  mfa_enabled: true,
};

async function openAdmin(...answers: (unknown[] | Error)[]): Promise<ReturnType<typeof userEvent.setup>> {
  const spy = vi.spyOn(api, 'listUsers');
  for (const answer of answers) {
    if (answer instanceof Error) spy.mockRejectedValueOnce(answer);
    else spy.mockResolvedValueOnce(answer as ConsoleUser[]);
  }
  const user = userEvent.setup();
  render(<AdminView />);
  await waitFor(() => expect(spy).toHaveBeenCalledTimes(1));
  return user;
}

const tab = (name: string): HTMLElement => screen.getByRole('tab', { name });
const bodyRows = (name: string): HTMLElement[] =>
  within(screen.getByRole('table', { name })).getAllByRole('row').slice(1);

beforeEach(() => vi.restoreAllMocks());
afterEach(() => vi.restoreAllMocks());

describe('AdminView', () => {
  it('opens on Overview / Health with the demo server status; the ports card is bad', async () => {
    await openAdmin([]);
    expect(screen.getAllByRole('tab').map((t) => t.textContent)).toEqual([
      'Overview / Health',
      'Technicians',
      'Technician Groups',
      'Session Settings',
      'Branding',
    ]);
    expect(tab('Overview / Health')).toHaveAttribute('aria-selected', 'true');
    const cards = Array.from(document.querySelectorAll('.metric-card')).map((c) => [
      c.querySelector('.label')?.textContent,
      c.querySelector('.si')?.className,
      c.querySelector('.value')?.lastChild?.textContent,
    ]);
    expect(cards).toEqual([
      ['Public Accessibility', 'si si-online', 'Reachable'],
      ['Public IP', 'si si-online', '198.51.100.24'],
      ['Firewall', 'si si-online', 'OK'],
      ['Ports', 'si si-offline', '443✓ 80✓ 3478✗'],
    ]);
    expect(screen.getByText('Version 0.1.0')).toBeInTheDocument();
  });

  it.each([
    ['Overview / Health', ['Check for Updates', 'Configuration Backup']],
    ['Technicians', ['Add Technician']],
    ['Technician Groups', ['New Group']],
    ['Branding', ['Upload PNG/SVG…', 'Upload…', 'Upload .ico…', 'Save branding']],
  ])('on %s the buttons without an action are disabled and say why: %j', async (tabName, names) => {
    const user = await openAdmin([]);
    await user.click(tab(tabName));
    for (const name of names) {
      const button = screen.getByRole('button', { name: new RegExp(`^\\s*${name.replace(/[.…/]/g, '.')}$`) });
      expect(button).toBeDisabled();
      expect(button.title).toMatch(/^Not available here: \w/);
    }
  });

  it('reports a refusal above the Overview already, and lists no users in place of the answer', async () => {
    const user = await openAdmin(new ApiError(503, 'maintenance', null));
    expect(await screen.findByRole('alert')).toHaveTextContent('GET /users 503: maintenance');
    await user.click(tab('Technicians'));
    expect(screen.getByText('0 accounts')).toBeInTheDocument();
    expect(screen.queryByText('(offline seed — server unreachable)')).not.toBeInTheDocument();
  });

  it.each([
    ['a transport failure', new TypeError('Failed to fetch'), 'No server answered GET /users (Failed to fetch)'],
    [
      'an answer that is not JSON',
      new NotJsonAnswerError(),
      'No server answered GET /users (the answer was a page, not JSON)',
    ],
  ])('reports %s above the Overview already, and shows the demo users on Technicians', async (_case, failure, text) => {
    const user = await openAdmin(failure, [user1]);
    expect(await screen.findByRole('alert')).toHaveTextContent(text);
    await user.click(tab('Technicians'));
    expect(screen.getByRole('alert')).toHaveTextContent(text);
    expect(screen.getByText('3 accounts')).toBeInTheDocument();
    expect(screen.getByText('(offline seed — server unreachable)')).toBeInTheDocument();
    expect(
      bodyRows('Technicians').map((r) =>
        within(r)
          .getAllByRole('cell')
          .map((c) => c.textContent),
      ),
    ).toEqual([
      ['WMWendell Marlow', 'w.marlow', 'admin', 'MFA enabled'],
      ['ATAlex Tech', 'a.tech', 'technician', 'MFA enabled'],
      ['JDJane Doe', 'j.doe', 'remote_worker', 'MFA required'],
    ]);
    expect(document.querySelector('.avatar')).toHaveStyle({ background: 'hsl(253 55% 45%)' });

    await user.click(screen.getByRole('button', { name: 'Refresh' }));
    await screen.findByText('1 account');
    expect(screen.queryByRole('alert')).not.toBeInTheDocument();
    expect(screen.queryByText('(offline seed — server unreachable)')).not.toBeInTheDocument();
  });

  it.each<[string, unknown[], string, number]>([
    ['one user', [user1], '1 account', 1],
    ['no users: the header row alone', [], '0 accounts', 0],
    ['malformed records, kept safe', [{ id: 'x', username: 7, display_name: null }, 'junk'], '1 account', 1],
    ['a repeated id, one row each', [user1, { ...user1, username: 'r.okafor2' }], '2 accounts', 2],
  ])('with %s', async (_case, answer, count, rows) => {
    const user = await openAdmin(answer);
    await user.click(tab('Technicians'));
    await screen.findByText(count);
    expect(bodyRows('Technicians')).toHaveLength(rows);
  });

  it('shows the demo groups', async () => {
    const user = await openAdmin([]);
    await user.click(tab('Technician Groups'));
    expect(
      bodyRows('Technician groups').map((r) =>
        within(r)
          .getAllByRole('cell')
          .map((c) => c.textContent),
      ),
    ).toEqual([
      ['Administrators', 'w.marlow', 'no', 'all'],
      ['Level 1 Support', 'a.tech', 'no', 'supportaccesstoolboxes'],
      ['Remote Workers', 'j.doe', 'yes', 'remote_work'],
    ]);
  });

  it('forgets the session settings when the sub-tab is left, but keeps the form fields', async () => {
    const user = await openAdmin([]);
    await user.click(tab('Session Settings'));
    const comments = screen.getByRole('checkbox', { name: 'Collect technician comments' });
    expect(comments).toBeChecked();
    expect(screen.getByRole('checkbox', { name: 'Open a webpage for the customer' })).not.toBeChecked();
    await user.click(comments);
    await user.clear(screen.getByRole('textbox', { name: 'Label of field 1' }));
    await user.type(screen.getByRole('textbox', { name: 'Label of field 1' }), 'Name');
    await user.click(tab('Branding'));
    await user.click(tab('Session Settings'));
    expect(screen.getByRole('checkbox', { name: 'Collect technician comments' })).toBeChecked();
    expect(screen.getByRole('textbox', { name: 'Label of field 1' })).toHaveValue('Name');
  });

  it('moves, removes and adds form fields; Up on the first and Down on the last change nothing', async () => {
    const user = await openAdmin([]);
    await user.click(tab('Session Settings'));
    const labels = (): string[] =>
      screen.queryAllByRole('textbox', { name: /^Label of field/ }).map((i) => (i as HTMLInputElement).value);
    const buttons = (name: string): HTMLElement[] => screen.getAllByRole('button', { name });

    await user.click(buttons('Up')[0]);
    await user.click(buttons('Down')[2]);
    expect(labels()).toEqual(['Full name', 'Describe the issue', 'Department']);
    await user.click(buttons('Down')[0]);
    expect(labels()).toEqual(['Describe the issue', 'Full name', 'Department']);
    await user.selectOptions(screen.getByRole('combobox', { name: 'Type of field 3' }), 'paragraph');
    expect(screen.getByRole('combobox', { name: 'Type of field 3' })).toHaveValue('paragraph');

    for (let i = 0; i < 3; i++) await user.click(buttons('Remove')[0]);
    expect(labels()).toEqual([]);
    vi.spyOn(Date, 'now').mockReturnValue(1_700_000_000_000);
    await user.click(screen.getByRole('button', { name: /Add field/ }));
    await user.click(screen.getByRole('button', { name: /Add field/ }));
    expect(labels()).toEqual(['New field', 'New field']);
    expect(screen.getByRole('combobox', { name: 'Type of field 1' })).toHaveValue('text');
    // Each added field is its own: editing one leaves the other alone.
    await user.type(screen.getByRole('textbox', { name: 'Label of field 2' }), '!');
    expect(labels()).toEqual(['New field', 'New field!']);
  });

  it('shows the branding defaults and starts from them again when shown anew', async () => {
    const user = await openAdmin([]);
    await user.click(tab('Branding'));
    const company = screen.getByRole('textbox', { name: 'Company name' });
    expect(company).toHaveValue('RookVale');
    expect(screen.getByRole('textbox', { name: 'Banner color (HTML)' })).toHaveValue('#2f6fdb');
    expect(screen.getByRole('textbox', { name: 'Banner color (app)' })).toHaveValue('#1e2732');
    await user.type(company, ' Ltd');
    await user.click(tab('Overview / Health'));
    await user.click(tab('Branding'));
    expect(screen.getByRole('textbox', { name: 'Company name' })).toHaveValue('RookVale');
  });
});
