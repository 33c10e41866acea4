import { describe, expect, it } from 'vitest';
import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { demoNotifications } from '../demo';
import { NotificationsView, notificationIcon } from './notifications-view';

function setup() {
  const user = userEvent.setup();
  render(<NotificationsView />);
  const rows = (): HTMLElement[] => screen.queryAllByRole('listitem');
  const row = (text: string): HTMLElement => rows().find((r) => r.textContent?.includes(text))!;
  const markAll = (): HTMLElement => screen.getByRole('button', { name: /Mark all read/ });
  const unreadOnly = (): HTMLElement => screen.getByRole('checkbox', { name: 'Unread only' });
  const count = (): string | null => screen.getByText(/unread of/).textContent;
  return { user, rows, row, markAll, unreadOnly, count };
}

// A read row carries the theme's faded look (class "read").
const looks = (rows: HTMLElement[]): string[] => rows.map((r) => (r.classList.contains('read') ? 'faded' : 'full'));
const buttonTexts = (rows: HTMLElement[]): string[] => rows.map((r) => within(r).getByRole('button').textContent ?? '');

describe('NotificationsView', () => {
  it('opens with 2 unread of 4, unread rows at full strength with Read, read rows faded with Unread', () => {
    const { rows, markAll, count } = setup();
    expect(count()).toBe('2 unread of 4');
    expect(markAll()).toBeEnabled();
    expect(rows().map((r) => r.textContent)).toEqual([
      expect.stringContaining('Low disk space triggered on acct-ws-014 (C: 8% free).'),
      expect.stringContaining('Support session started with Dana Reeves.'),
      expect.stringContaining('Agent update available for dc-srv-002 (0.1.0 → 0.1.1).'),
      expect.stringContaining('Failed login for technician a.tech from 203.0.113.7 (IP later banned).'),
    ]);
    expect(looks(rows())).toEqual(['full', 'full', 'faded', 'faded']);
    expect(buttonTexts(rows())).toEqual(['Read', 'Read', 'Unread', 'Unread']);
  });

  it('shows the time in local time, a separator and the kind in a neutral badge, with the kind icon', () => {
    const { row } = setup();
    const first = row('Low disk space');
    expect(first).toHaveTextContent('9/10/2026, 2:40:00 PM · alert');
    expect(within(first).getByText('alert')).toHaveClass('badge', 'role');
    const icon = within(first).getByRole('img', { name: 'Alerts' });
    expect(icon).toHaveAttribute('width', '18');
    expect(icon.parentElement).toHaveClass('si');
  });

  it.each([
    ['alert', 'alerts'],
    ['session', 'support'],
    ['update', 'update'],
    ['security', 'admin'],
    ['billing', 'notifications'],
    ['toString', 'notifications'],
  ])('kind %s shows the %s icon', (kind, icon) => {
    expect(notificationIcon(kind)).toBe(icon);
  });

  it('Mark all read fades every row, disables itself, and Unread only then shows the empty note', async () => {
    const { user, rows, markAll, unreadOnly, count } = setup();
    await user.click(markAll());
    expect(count()).toBe('0 unread of 4');
    expect(markAll()).toBeDisabled();
    expect(looks(rows())).toEqual(['faded', 'faded', 'faded', 'faded']);
    expect(buttonTexts(rows())).toEqual(['Unread', 'Unread', 'Unread', 'Unread']);
    await user.click(unreadOnly());
    expect(rows()).toHaveLength(0);
    expect(screen.getByText('No notifications.')).toHaveClass('muted');
  });

  it('with Unread only set, Read removes the row at once; clearing the box brings it back in order', async () => {
    const { user, rows, row, unreadOnly, count } = setup();
    await user.click(unreadOnly());
    expect(rows()).toHaveLength(2);
    await user.click(within(row('Low disk space')).getByRole('button', { name: 'Read' }));
    expect(rows()).toHaveLength(1);
    expect(rows()[0]).toHaveTextContent('Support session started');
    expect(count()).toBe('1 unread of 4');
    await user.click(unreadOnly());
    expect(rows()).toHaveLength(4);
    expect(rows()[0]).toHaveTextContent('Low disk space');
    expect(rows()[0]).toHaveClass('read');
  });

  it('Unread on a read notification enables Mark all read again, touching only that row', async () => {
    const { user, row, markAll, count, rows } = setup();
    await user.click(markAll());
    await user.click(within(row('Agent update')).getByRole('button', { name: 'Unread' }));
    expect(markAll()).toBeEnabled();
    expect(count()).toBe('1 unread of 4');
    expect(buttonTexts(rows())).toEqual(['Unread', 'Unread', 'Read', 'Unread']);
  });

  it('never changes the demo table', async () => {
    const { user, markAll } = setup();
    await user.click(markAll());
    expect(demoNotifications.filter((n) => !n.read)).toHaveLength(2);
  });
});
