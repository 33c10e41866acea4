import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { formatLocalDateTime } from '../ui';
import { demoAgents } from '../demo';
import type { Agent } from '../api';
import { EndpointDetailPane } from './endpoint-detail-pane';
import { Sparkline } from './sparkline';
import { UsageBar } from './usage-bar';

const demo = (hostname: string): Agent => demoAgents.find((a) => a.hostname === hostname) as Agent;
const stranger: Agent = { machine_id: 'm-none', hostname: 'no-telemetry', tags: [], version: '', status: 'online' };

function renderPane(agent: Agent) {
  const onConnect = vi.fn();
  const onRunTool = vi.fn();
  const user = userEvent.setup();
  const view = render(<EndpointDetailPane agent={agent} onConnect={onConnect} onRunTool={onRunTool} />);
  return { user, onConnect, onRunTool, ...view };
}

const action = (name: RegExp): HTMLElement => screen.getByRole('button', { name });
const summary = (): HTMLElement => document.querySelector('.detail-band.summary') as HTMLElement;

describe('EndpointDetailPane summary', () => {
  // Neither Wake-on-LAN nor Upgrade can act from the console: both are disabled for every
  // endpoint, and the tooltip says why.
  it.each<[string, Agent, string]>([
    ['an online endpoint', demo('acct-ws-014'), 'si-online'],
    ['an idle endpoint', demo('vdi-pool-221'), 'si-online'],
    ['an offline endpoint', demo('sales-ws-088'), 'si-offline'],
    ['an endpoint with another status', { ...demo('acct-ws-014'), status: 'unknown' }, 'si-offline'],
    ['an endpoint without status', { ...demo('acct-ws-014'), status: '' }, 'si-offline'],
    ['an endpoint needing an update', demo('dc-srv-002'), 'si-online'],
  ])('%s shows its state icon; Wake-on-LAN and Upgrade say why they are unavailable', (_case, agent, icon) => {
    renderPane(agent);
    expect(summary().firstElementChild).toHaveClass('si', icon);
    for (const name of [/Wake-on-LAN$/, /Upgrade$/]) {
      expect(action(name)).toBeDisabled();
      expect(action(name).title).toMatch(/^Not available here: /);
    }
  });

  it('shows names, marks and the session badge from the telemetry', () => {
    renderPane(demo('dc-srv-002'));
    expect(summary()).toHaveTextContent('dc-srv-002m-srv-002 · Windows Server 2022 · 10.0.1.2');
    expect(within(summary()).getByTitle('active sessions')).toHaveTextContent('2');
    expect(within(summary()).getByTitle('Update needed')).toBeInTheDocument();
    expect(within(summary()).queryByTitle('Wayland display')).toBeNull();
  });

  it('hands Connect, Open in session and Run Tool to the host', async () => {
    const agent = demo('acct-ws-014');
    const { user, onConnect, onRunTool } = renderPane(agent);
    await user.click(action(/Connect$/));
    await user.click(action(/Run Tool$/));
    await user.click(screen.getByRole('tab', { name: 'File Transfer' }));
    await user.click(action(/^Open in session$/));
    expect(onConnect.mock.calls).toEqual([[agent], [agent]]);
    expect(onRunTool).toHaveBeenCalledWith(agent);
  });

  it('offers Run Tool only when the host has a tool to run', () => {
    render(<EndpointDetailPane agent={demo('acct-ws-014')} onConnect={vi.fn()} />);
    expect(action(/Run Tool$/)).toBeDisabled();
    expect(action(/Run Tool$/).title).toMatch(/Toolboxes/);
  });
});

describe('EndpointDetailPane overview', () => {
  it('shows an all-zero endpoint with flat charts, no processes, no uptime and no badge', () => {
    const { container } = renderPane(demo('sales-ws-088'));
    const lines = [...container.querySelectorAll('polyline')].map((p) => p.getAttribute('points') ?? '');
    expect(lines).toHaveLength(2);
    for (const points of lines) {
      expect(points.split(' ').every((p) => p.endsWith(',38'))).toBe(true);
    }
    expect(screen.getByText('No processes reported.')).toBeInTheDocument();
    expect(screen.getByText('Uptime').nextSibling).toHaveTextContent('—');
    expect(within(summary()).queryByTitle('active sessions')).toBeNull();
  });

  it('shows an endpoint without telemetry with every missing mark', () => {
    const { container } = renderPane(stranger);
    expect(summary()).toHaveTextContent('m-none · unknown OS · —');
    expect(screen.getByText('Memory (? GB)')).toBeInTheDocument();
    expect([...container.querySelectorAll('.metric-card .value')].map((v) => v.textContent)).toEqual(['0%', '0%']);
    expect([...container.querySelectorAll('polyline')].map((p) => p.getAttribute('points'))).toEqual(['2,38', '2,38']);
    for (const text of ['No disk telemetry.', 'No network telemetry.', 'No processes reported.']) {
      expect(screen.getByText(text)).toBeInTheDocument();
    }
  });

  it('shows disks with their use, network interfaces and processes in shortest decimals', () => {
    renderPane(demo('dc-srv-002'));
    expect(screen.getByText('41 GB free of 240 GB')).toBeInTheDocument();
    expect(screen.getAllByRole('progressbar').map((b) => b.getAttribute('aria-valuenow'))).toEqual(['83', '64']);
    const net = screen.getByRole('cell', { name: 'eno1' }).closest<HTMLElement>('[role="row"]') as HTMLElement;
    expect(
      within(net)
        .getAllByRole('cell')
        .map((c) => c.textContent),
    ).toEqual(['eno1', '10.0.1.2', '22.8 Mbps', '30.4 Mbps']);
    expect(screen.getByRole('cell', { name: 'sqlservr.exe' })).toBeInTheDocument();
    expect(screen.getByText('Memory (64 GB)')).toBeInTheDocument();
    expect(screen.getByText('Uptime').nextSibling).toHaveTextContent('1180 h');
  });
});

describe('EndpointDetailPane tabs', () => {
  it('lists the machine history in whole minutes, and keeps the tab for another endpoint', async () => {
    const { user, rerender } = renderPane(demo('vdi-pool-221'));
    await user.click(screen.getByRole('tab', { name: 'History' }));
    expect(screen.getByRole('tab', { name: 'History' })).toHaveAttribute('aria-selected', 'true');
    const row = screen.getByRole('cell', { name: '460m' }).closest<HTMLElement>('[role="row"]') as HTMLElement;
    expect(
      within(row)
        .getAllByRole('cell')
        .map((c) => c.textContent),
    ).toEqual([formatLocalDateTime('2026-09-09T09:00:00Z'), 'remote_work', 'remote:j.doe', '460m']);
    rerender(<EndpointDetailPane agent={demo('dc-srv-002')} onConnect={vi.fn()} />);
    expect(screen.getByRole('tab', { name: 'History' })).toHaveAttribute('aria-selected', 'true');
    expect(screen.getByRole('cell', { name: 'a.tech' })).toBeInTheDocument();
    expect(screen.getByRole('cell', { name: '32m' })).toBeInTheDocument();
    rerender(<EndpointDetailPane agent={stranger} onConnect={vi.fn()} />);
    expect(screen.getByText('No prior sessions on this machine.')).toBeInTheDocument();
  });

  it('keeps the notes typed for each endpoint, through a switch of endpoint, of tab and a restart', async () => {
    const sample = 'Primary DC. Patch window Sundays 02:00. Do NOT reboot during business hours.';
    const { user, rerender, unmount } = renderPane(demo('dc-srv-002'));
    await user.click(screen.getByRole('tab', { name: 'Notes' }));
    const notes = (): HTMLElement => screen.getByRole('textbox', { name: 'Technician notes' });
    expect(notes()).toHaveValue(sample);
    expect(screen.queryByText('Kept on this device')).toBeNull();
    await user.type(notes(), ' edited');
    expect(screen.getByText('Kept on this device')).toBeInTheDocument();
    rerender(<EndpointDetailPane agent={demo('acct-ws-014')} onConnect={vi.fn()} />);
    expect(notes()).toHaveValue('');
    expect(notes()).toHaveAttribute('placeholder', 'Free-form technician notes for this machine…');
    rerender(<EndpointDetailPane agent={demo('dc-srv-002')} onConnect={vi.fn()} />);
    expect(notes()).toHaveValue(`${sample} edited`);
    await user.click(screen.getByRole('tab', { name: 'Overview' }));
    await user.click(screen.getByRole('tab', { name: 'Notes' }));
    expect(notes()).toHaveValue(`${sample} edited`);
    unmount();
    renderPane(demo('dc-srv-002'));
    await user.click(screen.getByRole('tab', { name: 'Notes' }));
    expect(notes()).toHaveValue(`${sample} edited`);
  });

  it('shows the fixed App Tunnel text with its placeholders', async () => {
    const { user } = renderPane(demo('acct-ws-014'));
    await user.click(screen.getByRole('tab', { name: 'App Tunnel' }));
    expect(screen.getByText(/Create a tunnel to a preconfigured service/)).toHaveTextContent(
      'Create a tunnel to a preconfigured service (RDP→3389, SSH→22); console auto-picks a local port. Launches with ${PORT}/${HOSTNAME} (§3 channel 5).',
    );
    for (const name of [/Create RDP tunnel$/, /Create SSH tunnel$/]) expect(action(name)).toBeDisabled();
  });
});

describe('Sparkline and UsageBar', () => {
  it('draws nothing for an empty series and strokes the given colour', () => {
    const { container, rerender } = render(<Sparkline series={[]} />);
    expect(container.querySelector('polyline')).toBeNull();
    rerender(<Sparkline series={[1, 2]} />);
    expect(container.querySelector('polyline')).toHaveAttribute('stroke', 'var(--accent)');
    rerender(<Sparkline series={[1, 2]} color="var(--ok)" />);
    expect(container.querySelector('polyline')).toHaveAttribute('stroke', 'var(--ok)');
    expect(container.querySelector('svg')).toHaveAttribute('preserveAspectRatio', 'none');
  });

  it.each([
    [48, '48%'],
    [-30, '0%'],
    [140, '100%'],
  ])('a use of %d fills %s of the bar', (pct, width) => {
    const { container } = render(<UsageBar pct={pct} />);
    expect((container.querySelector('.bar > div') as HTMLElement).style.width).toBe(width);
  });
});
