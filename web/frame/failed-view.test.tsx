import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it } from 'vitest';
import { quietRenderErrors } from '../ui/quiet-render-errors.fixture';
import { ConsoleFrame } from './console-frame';
import { buildSectionGroups, type SectionGroups } from './sections';

/** The demo groups with History's view replaced by one that throws while `failing` says so. */
function groupsWithFailingHistory(failing: { now: boolean }): SectionGroups {
  const groups = buildSectionGroups();
  function BrokenHistory(): JSX.Element {
    if (failing.now) throw new TypeError("Cannot read properties of undefined (reading 'map')");
    return <p>History rows</p>;
  }
  return {
    ...groups,
    upper: groups.upper.map((s) => (s.key === 'history' ? { ...s, Comp: BrokenHistory } : s)),
  };
}

describe('a section whose view throws', () => {
  quietRenderErrors();

  it('shows the failure in its place while the rail, the top bar and the other sections work', async () => {
    const failing = { now: true };
    const user = userEvent.setup();
    render(<ConsoleFrame groups={groupsWithFailingHistory(failing)} />);
    const rail = screen.getByRole('tablist', { name: 'Console sections' });
    const go = (name: string): Promise<void> => user.click(within(rail).getByRole('tab', { name: new RegExp(name) }));

    await go('History');
    const notice = screen.getByRole('alert');
    expect(within(notice).getByRole('heading')).toHaveTextContent('History stopped working');
    expect(notice).toHaveTextContent("Cannot read properties of undefined (reading 'map')");
    expect(screen.getByRole('heading', { level: 2 })).toHaveTextContent('History');

    const themeButton = screen.getByRole('button', { name: /mode$/ });
    const before = themeButton.textContent;
    await user.click(themeButton);
    expect(themeButton.textContent).not.toBe(before);

    await go('Notify');
    expect(screen.getByRole('heading', { level: 2 })).toHaveTextContent('Notifications');
    expect(screen.queryByText(/stopped working/)).toBeNull();

    await go('History');
    expect(screen.getByRole('alert')).toHaveTextContent('History stopped working');
    failing.now = false;
    await user.click(screen.getByRole('button', { name: 'Reload section' }));
    expect(screen.getByText('History rows')).toBeInTheDocument();
    expect(screen.queryByRole('alert')).toBeNull();
    // Renders four real sections: slow on a loaded machine.
  }, 30_000);
});
