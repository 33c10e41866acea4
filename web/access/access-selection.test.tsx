import { act, cleanup, render, screen, waitFor, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { type Agent, api } from '../api';
import { demoAgents } from '../demo';
import { agent } from '../demo/agent.fixture';
import { runNoticeAction, useNotice } from '../ui/notice';
import { AccessView, type AccessViewProps } from './access-view';

async function renderLoaded(agents: readonly Agent[] = demoAgents, props: AccessViewProps = {}) {
  vi.spyOn(api, 'listAgents').mockResolvedValue([...agents]);
  const user = userEvent.setup();
  render(<AccessView {...props} />);
  await waitFor(() => expect(screen.getByRole('button', { name: 'Refresh' })).toBeEnabled());
  return user;
}

const box = (host: string): HTMLElement => screen.getByRole('checkbox', { name: `Select ${host}` });
const selection = (): string => document.querySelector('.selection-count')!.textContent!;
const search = (): HTMLElement => screen.getByRole('combobox', { name: 'Filter endpoints' });

const headers = (): string[] =>
  screen
    .getAllByRole('columnheader')
    .map((h) => h.textContent!.replace(/ [▲▼]$/, ''))
    .filter(Boolean);

beforeEach(() => {
  vi.restoreAllMocks();
});

describe('ticking many endpoints in Access', () => {
  it('ticks a range with Shift, keeps the ticks through search and sort, and clears them', async () => {
    const user = await renderLoaded();
    await user.click(box('acct-ws-014'));
    await user.keyboard('{Shift>}');
    await user.click(box('sales-ws-088'));
    await user.keyboard('{/Shift}');
    // acct-ws-014, dc-srv-002 and sales-ws-088 in the list's order (by hostname)
    expect(selection()).toBe('3 selected · 1 offline');
    expect(box('vdi-pool-221')).not.toBeChecked();
    await user.type(search(), 'srv');
    expect(selection()).toBe('3 selected · 1 offline · 2 not shown');
    await user.clear(search());
    await user.click(screen.getByRole('columnheader', { name: /^CPU/ }));
    expect(box('dc-srv-002')).toBeChecked();
    // Ticking does not choose the endpoint for the detail pane.
    expect(document.querySelector('.detail-pane')).toBeNull();
    await user.click(screen.getByRole('button', { name: 'Clear' }));
    expect(selection()).toBe('');
    expect(screen.queryByRole('button', { name: 'Clear' })).toBeNull();
  });

  it('Ctrl+A ticks every endpoint the filter keeps, drawn or not; Escape unticks them; Space ticks a row', async () => {
    const fleet = Array.from({ length: 600 }, (_, i) =>
      agent({ machine_id: `m-${i}`, hostname: `host-${i}`, status: i % 2 ? 'online' : 'offline' }),
    );
    const user = await renderLoaded(fleet);
    await user.type(search(), 'status:offline');
    const rows = screen.getAllByRole('row');
    expect(rows.length).toBeLessThan(300);
    rows[1].focus();
    await user.keyboard('{Control>}a{/Control}');
    expect(selection()).toBe('300 selected · 300 offline');
    await user.keyboard('{Escape}');
    expect(selection()).toBe('');
    rows[1].focus();
    await user.keyboard(' ');
    expect(selection()).toBe('1 selected · 1 offline');
    expect(within(rows[1]).getByRole('checkbox')).toBeChecked();
  });

  it('the header box ticks every shown endpoint, and ticks in the tiles are the same ticks', async () => {
    const user = await renderLoaded();
    await user.click(screen.getByRole('checkbox', { name: 'Select all shown' }));
    expect(selection()).toBe('4 selected · 1 offline');
    await user.click(screen.getByRole('button', { name: /Grid/ }));
    await user.click(box('dc-srv-002'));
    expect(selection()).toBe('3 selected · 1 offline');
    await user.click(screen.getByRole('button', { name: /List/ }));
    expect(screen.getByRole('checkbox', { name: 'Select all shown' })).not.toBeChecked();
  });

  it('hands the ticked endpoints over, copies their hostnames, and tells the frame each change', async () => {
    const onTicked = vi.fn();
    const onAskOssia = vi.fn();
    const user = await renderLoaded(demoAgents, { ticked: ['m-vdi-221'], onTicked, onAskOssia });
    expect(box('vdi-pool-221')).toBeChecked();
    await user.click(box('acct-ws-014'));
    expect(onTicked).toHaveBeenLastCalledWith(['m-vdi-221', 'm-ws-014']);
    await user.click(screen.getByRole('button', { name: 'Ask Ossia' }));
    expect(onAskOssia).toHaveBeenCalledWith(['m-ws-014', 'm-vdi-221']);
    // Without a section to hand them to, Run a tool is visibly unavailable.
    expect(screen.getByRole('button', { name: 'Run a tool' })).toBeDisabled();
    await user.click(screen.getByRole('button', { name: 'Copy hostnames' }));
    expect(await navigator.clipboard.readText()).toBe('acct-ws-014\nvdi-pool-221');
  });
});

describe('choosing the columns of the list', () => {
  it('hides, shows and reorders columns, remembered for the next opening', async () => {
    const user = await renderLoaded();
    await user.click(screen.getByText('Columns'));
    await user.click(screen.getByRole('checkbox', { name: 'CPU' }));
    await user.click(screen.getByRole('button', { name: 'Move Machine down' }));
    expect(headers()).toEqual(['Status', 'Machine', 'User', 'IP', 'Mem', 'Machine ID', 'Actions']);
    await user.click(screen.getByRole('button', { name: 'Move Status up' }));
    expect(headers()[0]).toBe('Status');
    cleanup();

    const again = await renderLoaded();
    expect(headers()).toEqual(['Status', 'Machine', 'User', 'IP', 'Mem', 'Machine ID', 'Actions']);
    await again.click(screen.getByText('Columns'));
    await again.click(screen.getByRole('checkbox', { name: 'CPU' }));
    expect(headers()).toEqual(['Status', 'Machine', 'User', 'IP', 'Mem', 'Machine ID', 'CPU', 'Actions']);
  });
});

describe('saved views', () => {
  it('saves the list as it is under a name, with a live count, and opens it again after a restart', async () => {
    const user = await renderLoaded();
    await user.type(search(), 'tag:server');
    await user.click(screen.getByRole('button', { name: /Grid/ }));
    await user.click(screen.getByRole('button', { name: 'Save view' }));
    await user.keyboard('Servers only{Enter}');
    expect(screen.getByRole('button', { name: /Servers only 1$/ })).toBeInTheDocument();
    cleanup();

    const again = await renderLoaded();
    expect(search()).toHaveValue('');
    await again.click(screen.getByRole('button', { name: /Servers only 1$/ }));
    expect(search()).toHaveValue('tag:server');
    expect(screen.getByRole('button', { name: /Grid/ })).toHaveAttribute('aria-pressed', 'true');
    // the preset filters stay beside it
    expect(screen.getByRole('button', { name: /Windows$/ })).toBeInTheDocument();
  });

  it('renames a view, refuses a name in use, and deletes one with an Undo', async () => {
    const shown = { notice: null as ReturnType<typeof useNotice> };
    const NoticeProbe = (): null => {
      shown.notice = useNotice();
      return null;
    };
    render(<NoticeProbe />);
    localStorage.setItem(
      'rookvale_access_views',
      JSON.stringify([
        { name: 'A', query: 'win' },
        { name: 'B', query: 'status:offline' },
      ]),
    );
    const user = await renderLoaded();
    expect(screen.getByRole('button', { name: /^A 2$/ })).toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'Rename A' }));
    await user.keyboard('B{Enter}');
    expect(screen.getByRole('textbox', { name: 'New name for A' })).toBeInTheDocument();
    await user.keyboard('{Backspace}Windows{Enter}');
    expect(screen.getByRole('button', { name: /^Windows 2$/ })).toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'Delete B' }));
    expect(screen.queryByRole('button', { name: /^B 1$/ })).toBeNull();
    expect(JSON.parse(localStorage.getItem('rookvale_access_views')!)).toHaveLength(1);
    expect(shown.notice?.text).toBe('View B removed');
    act(() => void runNoticeAction());
    expect(screen.getByRole('button', { name: /^B 1$/ })).toBeInTheDocument();
  });
});
