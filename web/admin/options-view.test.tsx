import { beforeEach, describe, expect, it } from 'vitest';
import { act, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { applyTheme, toggleTheme } from '../theme/theme';
import { readSessionDefaults } from '../session-window';
import { OptionsView } from './options-view';

function setup() {
  const user = userEvent.setup();
  const view = render(<OptionsView />);
  const group = screen.getByRole('group', { name: 'Theme' });
  const light = within(group).getByRole('button', { name: /Light$/ });
  const dark = within(group).getByRole('button', { name: /Dark$/ });
  const pressed = (): (string | null)[] => [light.getAttribute('aria-pressed'), dark.getAttribute('aria-pressed')];
  return { user, view, light, dark, pressed };
}

beforeEach(() => {
  localStorage.clear();
  applyTheme('light');
  document.documentElement.style.fontSize = '';
});

describe('OptionsView', () => {
  it('opens with the theme in force pressed', () => {
    applyTheme('dark');
    const { pressed, light, dark } = setup();
    expect(pressed()).toEqual(['false', 'true']);
    expect(within(light).getByRole('img', { name: 'Light' })).toHaveAttribute('width', '15');
    expect(within(dark).getByRole('img', { name: 'Dark' })).toHaveAttribute('width', '15');
  });

  it.each([
    ['light', 'dark'],
    ['dark', 'light'],
    ['dark', 'dark'],
  ] as const)('in %s, pressing %s applies, stores and presses it', async (from, to) => {
    applyTheme(from);
    const { user, light, dark, pressed } = setup();
    await user.click(to === 'light' ? light : dark);
    expect(document.documentElement).toHaveAttribute('data-theme', to);
    expect(localStorage.getItem('rookvale_theme')).toBe(to);
    expect(pressed()).toEqual(to === 'light' ? ['true', 'false'] : ['false', 'true']);
  });

  it('follows a theme change made elsewhere at once', () => {
    const { pressed } = setup();
    act(() => void toggleTheme());
    expect(pressed()).toEqual(['false', 'true']);
  });

  it('offers the six scalings, shows 100%, scales the console by the choice and remembers it', async () => {
    const { user, view } = setup();
    const select = screen.getByRole('combobox', { name: 'Default application scaling' });
    expect(
      within(select)
        .getAllByRole('option')
        .map((o) => o.textContent),
    ).toEqual(['75%', '90%', '100%', '110%', '125%', '150%']);
    expect(select).toHaveValue('100%');
    expect(screen.getByText('(UI scale of the whole console)')).toHaveClass('muted');
    await user.selectOptions(select, '150%');
    expect(select).toHaveValue('150%');
    // Every size in rem follows the root font size.
    expect(document.documentElement.style.fontSize).toBe('150%');
    view.unmount();
    setup();
    expect(screen.getByRole('combobox', { name: 'Default application scaling' })).toHaveValue('150%');
    await user.selectOptions(screen.getByRole('combobox', { name: 'Default application scaling' }), '100%');
    expect(document.documentElement.style.fontSize).toBe('');
  });

  it.each([
    ['nothing stored', null],
    ['an unknown scaling', '300%'],
  ])('starts at 100%% with %s', (_case, stored) => {
    if (stored !== null) localStorage.setItem('rookvale_scaling', stored);
    setup();
    expect(screen.getByRole('combobox', { name: 'Default application scaling' })).toHaveValue('100%');
  });

  it('has the three session defaults, ticked as at first, and keeps what the technician does', async () => {
    const { user } = setup();
    const boxes = [
      screen.getByRole('checkbox', { name: 'Open new sessions in view-only mode' }),
      screen.getByRole('checkbox', { name: 'Sync clipboard bi-directionally' }),
      screen.getByRole('checkbox', { name: 'Auto-record every session' }),
    ];
    expect(boxes.map((b) => (b as HTMLInputElement).checked)).toEqual([true, true, false]);
    await user.click(boxes[2]);
    await user.click(boxes[0]);
    expect(boxes.map((b) => (b as HTMLInputElement).checked)).toEqual([false, true, true]);
    // Remembered: the next start shows them, and a new session window follows them.
    expect(readSessionDefaults()).toEqual({ viewOnly: false, syncClipboard: true, autoRecord: true });
  });

  it.each([
    ['a damaged entry', '{oops'],
    ['values of another type', '{"viewOnly":"no","autoRecord":1}'],
    ['a list', '[true]'],
  ])('reads %s as the first defaults', (_case, stored) => {
    localStorage.setItem('rookvale_session_defaults', stored);
    expect(readSessionDefaults()).toEqual({ viewOnly: true, syncClipboard: true, autoRecord: false });
  });
});
