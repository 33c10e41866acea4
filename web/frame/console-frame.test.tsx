import { beforeEach, describe, expect, it, vi } from 'vitest';
import { cleanup, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { api } from '../api';
import { agent } from '../demo/agent.fixture';
import { applyTheme } from '../theme/theme';
import { ConsoleFrame } from './console-frame';
import { buildSectionGroups, resolveSection } from './sections';
import { prepareToolRun } from '../toolboxes/run-store';

const railOrder = [
  'Access',
  'Ossia',
  'Support',
  'Present',
  'Alerts',
  'History',
  'Toolboxes',
  'Admin',
  'Notify',
  'Options',
];

function renderFrame(groups = buildSectionGroups()) {
  const user = userEvent.setup();
  render(<ConsoleFrame groups={groups} />);
  const rail = screen.getByRole('tablist', { name: 'Console sections' });
  const item = (tooltip: string): HTMLElement => {
    const found = rail.querySelector<HTMLElement>(`button[title="${tooltip}"]`);
    if (!found) throw new Error(`no rail item ${tooltip}`);
    return found;
  };
  const title = (): HTMLElement => screen.getByRole('heading', { level: 2 });
  return { user, rail, item, title };
}

// Access loads its list when shown; a test that ends on it waits for the list (the demo rows,
// as no server answers here), so that no answer lands after the test.
const accessListed = async (): Promise<void> => {
  await screen.findByText('acct-ws-014');
};

const themeButton = (): HTMLElement => screen.getByRole('button', { name: /mode$/ });

beforeEach(() => applyTheme('light'));

describe('rail', () => {
  it('lists the ten sections in order with the brand first and Access selected', async () => {
    const { rail, title } = renderFrame();
    expect(rail.querySelector('[title="RookVale"]')).toHaveTextContent('RV');
    const items = within(rail).getAllByRole('tab');
    expect(items.map((b) => b.getAttribute('title'))).toEqual(railOrder);
    expect(items.map((b) => b.getAttribute('aria-current'))).toEqual(['true', ...Array(9).fill('false')]);
    expect(items.map((b) => b.querySelector('svg')?.getAttribute('width'))).toEqual(Array(10).fill('22'));
    expect(title()).toHaveTextContent('Access');
    await accessListed();
  });

  it('is a tab list: one item in the Tab order, arrows move along both groups, Enter selects', async () => {
    const { user, rail, item, title } = renderFrame();
    expect(
      within(rail)
        .getAllByRole('tab')
        .filter((t) => t.tabIndex === 0),
    ).toEqual([item('Access')]);
    expect(item('Access')).toHaveAttribute('aria-selected', 'true');
    await user.tab();
    expect(item('Access')).toHaveFocus();
    await user.keyboard('{ArrowUp}');
    expect(item('Options')).toHaveFocus();
    await user.keyboard('{ArrowDown}{ArrowDown}');
    expect(item('Ossia')).toHaveFocus();
    expect(title()).toHaveTextContent('Access');
    await user.keyboard('{End}{ArrowUp}{Enter}');
    expect(title()).toHaveTextContent('Notifications');
    expect(item('Notify')).toHaveAttribute('aria-selected', 'true');
    expect(screen.getByRole('tabpanel')).toHaveAttribute('id', item('Notify').getAttribute('aria-controls'));
  });

  it('shows the badges 4 on Access (once the endpoints are listed) and 2 on Notify and none elsewhere', async () => {
    const { rail, item } = renderFrame();
    expect(item('Access').querySelector('.rail-badge')).toBeNull();
    expect(item('Notify').querySelector('.rail-badge')).toHaveTextContent('2');
    await accessListed();
    expect(rail.querySelectorAll('.rail-badge')).toHaveLength(2);
    expect(item('Access').querySelector('.rail-badge')).toHaveTextContent('4');
  });

  it('counts the active sessions of the endpoints listed: none for a server list without telemetry', async () => {
    const listAgents = vi
      .spyOn(api, 'listAgents')
      .mockResolvedValue([agent({ machine_id: 'srv-1', hostname: 'live-1' })]);
    const { item } = renderFrame();
    await screen.findByText('live-1');
    expect(item('Access').querySelector('.rail-badge')).toBeNull();
    listAgents.mockRestore();
  });

  it.each([
    ['Notify', 'Notifications'],
    ['Present', 'Present'],
    ['Admin', 'Admin'],
  ])('rail item %s shows the title %s', async (tooltip, heading) => {
    const { user, item, title } = renderFrame();
    expect(item(tooltip)).toHaveTextContent(tooltip);
    await user.click(item(tooltip));
    expect(title()).toHaveTextContent(heading);
    expect(item(tooltip)).toHaveAttribute('aria-current', 'true');
    expect(item('Access')).toHaveAttribute('aria-current', 'false');
  });
});

describe('selection', () => {
  const unreadLine = (): HTMLElement => screen.getByText(/unread of/);

  it('pressing the selected item keeps the view and its state; leaving and coming back rebuilds it', async () => {
    const { user, item } = renderFrame();
    await user.click(item('Notify'));
    await user.click(screen.getByRole('button', { name: /Mark all read/ }));
    expect(unreadLine()).toHaveTextContent('0 unread of 4');
    await user.click(item('Notify'));
    expect(unreadLine()).toHaveTextContent('0 unread of 4');
    await user.click(item('Options'));
    await user.click(item('Notify'));
    expect(unreadLine()).toHaveTextContent('0 unread of 4');
  });

  it('the Notify badge follows the unread count, and the read marks outlive a restart', async () => {
    const { user, item } = renderFrame();
    await user.click(item('Notify'));
    await user.click(screen.getByRole('button', { name: /Mark all read/ }));
    expect(item('Notify').querySelector('.rail-badge')).toBeNull();
    await user.click(screen.getAllByRole('button', { name: 'Unread' })[0]);
    expect(item('Notify').querySelector('.rail-badge')).toHaveTextContent('1');
    cleanup();
    renderFrame();
    expect(screen.getByText(/unread of/)).toHaveTextContent('1 unread of 4');
  });

  it.each([
    ['access', 'Access'],
    ['notifications', 'Notifications'],
    ['presentation', 'Present'],
    ['options', 'Options'],
    ['nonsense', 'Access'],
    ['', 'Access'],
  ])('key %j resolves to the title %s', (key, label) => {
    const groups = buildSectionGroups();
    expect(resolveSection(groups, key).label).toBe(label);
  });

  it('an unknown key shows the Access view', () => {
    const groups = buildSectionGroups();
    const access = groups.upper.find((s) => s.key === 'access')!;
    expect(resolveSection(groups, 'nope').Comp).toBe(access.Comp);
  });
});

describe('top bar', () => {
  it('has the heading, the fixed sign-in text and a theme button naming the other theme', async () => {
    const { user } = renderFrame();
    expect(screen.getByRole('heading', { level: 1 })).toHaveTextContent('RookVale — Technician Console');
    expect(screen.getByText('signed in as technician')).toHaveClass('who');
    const button = themeButton();
    expect(button).toHaveTextContent('Dark mode');
    expect(within(button).getByRole('img', { name: 'Dark' })).toHaveAttribute('width', '16');
    await user.click(button);
    expect(document.documentElement).toHaveAttribute('data-theme', 'dark');
    expect(button).toHaveTextContent('Light mode');
    expect(within(button).getByRole('img', { name: 'Light' })).toBeInTheDocument();
  });

  it('the top-bar button and the Options view follow each other both ways', async () => {
    const { user, item } = renderFrame();
    await user.click(item('Options'));
    const group = screen.getByRole('group', { name: 'Theme' });
    const button = themeButton();
    await user.click(within(group).getByRole('button', { name: /Dark$/ }));
    expect(button).toHaveTextContent('Light mode');
    await user.click(button);
    expect(within(group).getByRole('button', { name: /Light$/ })).toHaveAttribute('aria-pressed', 'true');
    expect(within(group).getByRole('button', { name: /Dark$/ })).toHaveAttribute('aria-pressed', 'false');
    expect(document.documentElement).toHaveAttribute('data-theme', 'light');
  });
});

describe('keyboard shortcuts', () => {
  it.each([
    ['{Alt>}1{/Alt}', 'Access'],
    ['{Alt>}3{/Alt}', 'Support'],
    ['{Alt>}8{/Alt}', 'Admin'],
    ['{Alt>}9{/Alt}', 'Notifications'],
    ['{Alt>}0{/Alt}', 'Options'],
  ])('%s selects %s and puts the focus on its rail item', async (keys, heading) => {
    const { user, title } = renderFrame();
    await user.keyboard(keys);
    expect(title()).toHaveTextContent(heading);
    expect(document.activeElement).toHaveAttribute('aria-current', 'true');
  });

  it('Ctrl+F and "/" focus the section\'s search field; Escape there clears it', async () => {
    const { user, item } = renderFrame();
    await user.click(item('History'));
    const search = screen.getByRole('searchbox', { name: 'Search sessions' });
    await user.keyboard('{Control>}f{/Control}');
    expect(search).toHaveFocus();
    await user.keyboard('abc');
    expect(search).toHaveValue('abc');
    await user.keyboard('{Escape}');
    expect(search).toHaveValue('');
    search.blur();
    await user.keyboard('/');
    expect(search).toHaveFocus();
    expect(search).toHaveValue('');
  });

  it('"?" and F1 open the list of shortcuts, Escape closes it and the focus comes back', async () => {
    const { user, item } = renderFrame();
    await user.click(item('Admin'));
    await user.keyboard('?');
    const dialog = screen.getByRole('dialog', { name: 'Keyboard shortcuts' });
    expect(within(dialog).getByText('Alt+1 … Alt+0')).toBeInTheDocument();
    expect(dialog).toHaveFocus();
    await user.keyboard('{Alt>}1{/Alt}');
    expect(screen.getByRole('heading', { level: 2 })).toHaveTextContent('Admin');
    await user.keyboard('{Escape}');
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();
    expect(item('Admin')).toHaveFocus();
    await user.keyboard('{F1}');
    expect(screen.getByRole('dialog', { name: 'Keyboard shortcuts' })).toBeInTheDocument();
  });

  it('"/" and "?" type into a text field as usual', async () => {
    const { user, item } = renderFrame();
    await user.click(item('History'));
    const search = screen.getByRole('searchbox', { name: 'Search sessions' });
    await user.click(search);
    await user.keyboard('a/?');
    expect(search).toHaveValue('a/?');
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();
  });
});

describe('remembered section', () => {
  it('opens the last section chosen; an unknown stored key opens Access', async () => {
    const first = renderFrame();
    await first.user.click(first.item('Toolboxes'));
    expect(localStorage.getItem('rookvale_section')).toBe('toolboxes');
    cleanup();
    expect(renderFrame().title()).toHaveTextContent('Toolboxes');
    cleanup();
    localStorage.setItem('rookvale_section', 'nonsense');
    expect(renderFrame().title()).toHaveTextContent('Access');
    await accessListed();
  });

  it('still switches sections when storage refuses', async () => {
    const spy = vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('refused', 'QuotaExceededError');
    });
    const { user, item, title } = renderFrame();
    await user.click(item('Alerts'));
    expect(title()).toHaveTextContent('Alerts');
    spy.mockRestore();
  });
});

describe('closing the console', () => {
  const unloadAsked = (): string | false => {
    // jsdom has no BeforeUnloadEvent: a plain event with the text slot it carries.
    const event = Object.defineProperty(new Event('beforeunload', { cancelable: true }), 'returnValue', {
      value: '',
      writable: true,
    });
    window.dispatchEvent(event);
    return event.defaultPrevented && String(event.returnValue);
  };

  it('asks while a session window is open, and no longer once it is ended or its section left', async () => {
    vi.spyOn(api, 'createSession').mockRejectedValue(new TypeError('Failed to fetch'));
    const { user, item } = renderFrame();
    expect(unloadAsked()).toBe(false);
    const connect = async (): Promise<void> => {
      await user.click((await screen.findAllByRole('button', { name: 'Connect' }))[0]);
      await screen.findByRole('dialog');
    };
    await connect();
    expect(unloadAsked()).toBe('Quit and end 1 remote session?');
    await user.click(screen.getByRole('button', { name: 'End session' }));
    expect(unloadAsked()).toBe(false);
    await connect();
    await user.click(item('Alerts'));
    expect(unloadAsked()).toBe(false);
  });
});

describe('handing endpoints across sections', () => {
  it('Ask Ossia opens Ossia scoped to the ticked endpoints, and Access keeps its ticks on return', async () => {
    const { user, item, title } = renderFrame();
    await accessListed();
    await user.click(screen.getByRole('checkbox', { name: 'Select dc-srv-002' }));
    await user.click(screen.getByRole('checkbox', { name: 'Select sales-ws-088' }));
    await user.click(screen.getByRole('button', { name: 'Ask Ossia' }));
    expect(title()).toHaveTextContent('Ossia');
    expect(screen.getByText('2 endpoints in scope')).toBeInTheDocument();
    await user.click(item('Access'));
    await accessListed();
    expect(screen.getByRole('checkbox', { name: 'Select dc-srv-002' })).toBeChecked();
    // The hand-over held for that one opening: Ossia opens unscoped again.
    await user.click(item('Ossia'));
    expect(screen.getByText('0 endpoints in scope')).toBeInTheDocument();
  });

  it('Run a tool opens Toolboxes with exactly the ticked endpoints ticked', async () => {
    const { user, title } = renderFrame();
    await accessListed();
    await user.click(screen.getByRole('checkbox', { name: 'Select dc-srv-002' }));
    await user.click(screen.getByRole('button', { name: 'Run a tool' }));
    expect(title()).toHaveTextContent('Toolboxes');
    expect(await screen.findByText('1 of 4 selected')).toBeInTheDocument();
    expect(screen.getByRole('checkbox', { name: 'Select dc-srv-002' })).toBeChecked();
    // The Toolboxes choices outlive the view; leave them as a fresh console has them.
    cleanup();
    prepareToolRun([]);
  });
});
