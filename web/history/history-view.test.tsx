import { act, fireEvent, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { csvCell } from '../ui';
import { HistoryView } from './history-view';

// A clock a day after the newest demo session, so that all four are within 30 days.
const demoClock = new Date('2026-09-11T12:00:00Z');

function setup(clock: Date = demoClock): ReturnType<typeof userEvent.setup> {
  vi.setSystemTime(clock);
  render(<HistoryView />);
  return userEvent.setup();
}

const table = (): HTMLElement => screen.getByRole('table', { name: 'Sessions' });
const bodyRows = (): HTMLElement[] => within(table()).getAllByRole('row').slice(1);
const hostsListed = (): string[] => bodyRows().map((r) => r.children[2]?.textContent ?? '');
const count = (): string => screen.getByRole('status').textContent ?? '';
const detailHeading = (): string => screen.getByRole('heading', { level: 3, name: /—/ }).textContent ?? '';
const toolStatus = (text: string): HTMLElement => screen.getByText(text, { selector: 'span' });

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'] });
});
afterEach(() => {
  vi.useRealTimers();
});

describe('HistoryView', () => {
  it('selects rows from the keyboard: arrows move between rows, Enter and Space select', async () => {
    const user = setup();
    bodyRows()[0].focus();
    await user.keyboard('{ArrowDown}');
    expect(bodyRows()[1]).toHaveFocus();
    expect(bodyRows()[0]).toHaveClass('selected');
    await user.keyboard('{Enter}');
    expect(bodyRows()[1]).toHaveClass('selected');
    expect(detailHeading()).toContain('dc-srv-002');
    await user.keyboard('{ArrowDown}{ArrowDown}{ArrowDown} ');
    expect(bodyRows()[3]).toHaveFocus();
    expect(bodyRows()[3]).toHaveClass('selected');
    await user.keyboard('{ArrowUp}');
    expect(bodyRows()[2]).toHaveFocus();
    expect(bodyRows()[3]).toHaveClass('selected');
  });

  it('first lists all four sessions and shows sess-1001', () => {
    setup();
    expect(hostsListed()).toEqual(['acct-ws-014', 'dc-srv-002', 'vdi-pool-221', 'sales-ws-088']);
    expect(count()).toBe('4 sessions');
    expect(bodyRows()[0]).toHaveClass('selected');
    expect(bodyRows()[0].children[1]).toHaveTextContent('support');
    expect(bodyRows()[0].children[3]).toHaveTextContent('14m');
    expect(screen.getByText('Last 30 days')).toBeInTheDocument();
    expect(
      within(screen.getByRole('group', { name: 'Session type filter' })).getAllByRole('button', { pressed: true }),
    ).toHaveLength(3);

    expect(detailHeading()).toBe('acct-ws-014 — support');
    const lines = document.querySelectorAll('.tr-msg');
    expect(lines).toHaveLength(4);
    expect(document.querySelectorAll('.tr-msg.tech')).toHaveLength(2);
    expect(lines[0].querySelector('.tr-meta')).toHaveTextContent('customer · 14:22');
    expect(screen.getByText('ClearPrintSpooler').parentElement).toHaveTextContent(
      'ClearPrintSpooler [0] Spooler restarted; 3 stuck jobs purged.',
    );
    for (const status of screen.getAllByText('[0]')) expect(status).toHaveClass('status-ok');
    expect(screen.getByText('42 MB · internal format · no password')).toBeInTheDocument();
    // No recording action can reach the server's recordings: each is disabled and says why.
    for (const name of ['View', 'Send to Server', 'Queue for Encoding', 'Copy Link', 'Password', 'Delete']) {
      expect(screen.getByRole('button', { name })).toBeDisabled();
      expect(screen.getByRole('button', { name }).title).toMatch(/^Not available here: /);
    }
  });

  it.each([
    ['dc-srv-002', 'dc-srv-002 — access', '[1602]', 'status-warn'],
    ['sales-ws-088', 'sales-ws-088 — support', '[2]', 'status-err'],
  ])('a click on %s shows it with its tool status styled', async (host, heading, status, style) => {
    const user = setup();
    await user.click(screen.getByRole('cell', { name: host }));
    expect(detailHeading()).toBe(heading);
    expect(toolStatus(status)).toHaveClass(style);
    expect(bodyRows().find((r) => r.textContent?.includes(host))).toHaveClass('selected');
  });

  it('sess-1002 has an encoded, protected recording that cannot be queued again', async () => {
    const user = setup();
    await user.click(screen.getByRole('cell', { name: 'dc-srv-002' }));
    expect(screen.getByText('118 MB · encoded (WebM) · password-protected')).toBeInTheDocument();
    expect(screen.getByRole('button', { name: 'Queue for Encoding' })).toBeDisabled();
  });

  it('sess-1003 has hours, no tools, no transcript and no recording', async () => {
    const user = setup();
    const row = bodyRows()[2];
    expect(row.children[3]).toHaveTextContent('7.7h');
    expect(row.children[4]).toHaveTextContent('—');
    expect(bodyRows()[0].children[4].querySelector('.rec-dot')).toHaveAttribute('title', 'Recorded');
    await user.click(row.children[2]);
    expect(screen.getByText('— no tools run —')).toBeInTheDocument();
    expect(screen.getByText('No chat transcript for this session.')).toBeInTheDocument();
    expect(screen.getByText('This session was not recorded.')).toBeInTheDocument();
    expect(screen.queryByRole('button', { name: 'View' })).toBeNull();
  });

  it('with every kind off lists nothing and keeps showing the selected session', async () => {
    const user = setup();
    const filter = screen.getByRole('group', { name: 'Session type filter' });
    for (const label of ['Support', 'Access', 'Remote Work'])
      await user.click(within(filter).getByRole('button', { name: label }));
    expect(within(filter).queryAllByRole('button', { pressed: true })).toHaveLength(0);
    expect(count()).toBe('0 sessions');
    expect(screen.getByRole('cell', { name: 'No sessions match the current filters.' }).parentElement).toHaveClass(
      'grid-empty',
    );
    expect(detailHeading()).toBe('acct-ws-014 — support');
    await user.click(within(filter).getByRole('button', { name: 'Remote Work' }));
    expect(hostsListed()).toEqual(['vdi-pool-221']);
    expect(count()).toBe('1 session');
  });

  it.each([
    ['spooler', ['acct-ws-014']],
    ['remote:j', ['vdi-pool-221']],
    ['W.MARLOW', ['acct-ws-014', 'sales-ws-088']],
  ])('the search %s lists %j', async (text, hosts) => {
    const user = setup();
    await user.type(screen.getByRole('searchbox', { name: 'Search sessions' }), text);
    expect(hostsListed()).toEqual(hosts);
  });

  it('the slider narrows the age and reads its days', () => {
    setup();
    const slider = screen.getByRole('slider', { name: /Last/ });
    fireEvent.change(slider, { target: { value: '1' } });
    expect(screen.getByText('Last 1 day')).toBeInTheDocument();
    expect(hostsListed()).toEqual(['acct-ws-014']);
    expect(count()).toBe('1 session');
    fireEvent.change(slider, { target: { value: '2' } });
    expect(screen.getByText('Last 2 days')).toBeInTheDocument();
    expect(hostsListed()).toEqual(['acct-ws-014', 'dc-srv-002']);
  });

  it('on a clock months later says the range hides every session and offers to show the newest', async () => {
    const user = setup(new Date('2026-12-15T10:00:00Z'));
    expect(count()).toBe('0 sessions');
    expect(bodyRows()[0]).toHaveTextContent('No sessions in the last 30 days. Show the newest');
    await user.click(screen.getByRole('button', { name: 'Show the newest' }));
    expect(screen.getByText('Last 96 days')).toBeInTheDocument();
    expect(screen.getByRole('slider', { name: /Last/ })).toHaveValue('96');
    expect(hostsListed()).toEqual(['acct-ws-014', 'dc-srv-002']);
  });

  it('keeps the plain empty text when the kind or search filters hide everything', async () => {
    const user = setup(new Date('2026-12-15T10:00:00Z'));
    await user.type(screen.getByRole('searchbox', { name: 'Search sessions' }), 'nowhere');
    expect(screen.getByRole('cell', { name: 'No sessions match the current filters.' })).toBeInTheDocument();
    expect(screen.queryByRole('button', { name: 'Show the newest' })).toBeNull();
    expect(detailHeading()).toBe('acct-ws-014 — support');
  });

  it('counts no session that starts after now, and takes ages against the clock while open', () => {
    vi.useFakeTimers({ toFake: ['Date', 'setInterval', 'clearInterval'] });
    // sess-1003 starts on 9 September at 09:00: at 08:59 it has not happened yet.
    setup(new Date('2026-09-09T08:59:00Z'));
    expect(hostsListed()).toEqual(['sales-ws-088']);
    act(() => vi.advanceTimersByTime(60_000));
    expect(hostsListed()).toEqual(['vdi-pool-221', 'sales-ws-088']);
  });
});

describe('HistoryView: export', () => {
  it('copies exactly the sessions listed, in their order, with the columns shown', async () => {
    const user = setup();
    const writeText = vi.spyOn(navigator.clipboard, 'writeText').mockResolvedValue();
    await user.type(screen.getByRole('searchbox', { name: 'Search sessions' }), 'W.MARLOW');
    await user.click(screen.getByRole('button', { name: 'Copy as CSV' }));
    const shown = bodyRows().map((r) => {
      const [started, kind, host, duration, rec] = [...r.children];
      const recorded = rec.querySelector('[aria-label="Recorded"]') ? 'Recorded' : '';
      return [started.textContent, kind.textContent, host.textContent, duration.textContent, recorded];
    });
    expect(shown.map((cells) => cells[2])).toEqual(['acct-ws-014', 'sales-ws-088']);
    expect(writeText).toHaveBeenCalledWith(
      ['Started,Type,Machine,Duration,Rec', ...shown.map((cells) => cells.map(csvCell).join(','))].join('\r\n') +
        '\r\n',
    );
  });

  it('has nothing to export while nothing is listed', async () => {
    const user = setup();
    await user.type(screen.getByRole('searchbox', { name: 'Search sessions' }), 'no such session');
    expect(screen.getByRole('button', { name: 'Export CSV' })).toBeDisabled();
  });
});
