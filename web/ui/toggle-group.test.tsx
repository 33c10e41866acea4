import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { ToggleGroup } from './toggle-group';

const options = [
  { key: 'a', label: 'Alpha' },
  { key: 'b', label: 'Beta' },
  { key: 'c', label: 'Gamma' },
] as const;

const pressed = (): string[] =>
  screen
    .getAllByRole('button')
    .filter((b) => b.getAttribute('aria-pressed') === 'true')
    .map((b) => b.textContent ?? '');

describe('ToggleGroup', () => {
  it.each<[string, 'a' | 'b' | 'c' | readonly ('a' | 'b' | 'c')[], string[]]>([
    ['one value presses its button', 'b', ['Beta']],
    ['a list presses each of its buttons', ['c', 'a'], ['Alpha', 'Gamma']],
    ['an empty list presses none', [], []],
  ])('%s', (_case, value, expected) => {
    render(<ToggleGroup label="Letters" options={options} value={value} onChange={() => undefined} />);
    expect(screen.getByRole('group', { name: 'Letters' })).toBeInTheDocument();
    expect(pressed()).toEqual(expected);
  });

  it('reports the clicked key, pressed or not', async () => {
    const user = userEvent.setup();
    const onChange = vi.fn();
    render(<ToggleGroup label="Letters" options={options} value={['a']} onChange={onChange} />);
    await user.click(screen.getByRole('button', { name: 'Alpha' }));
    await user.click(screen.getByRole('button', { name: 'Gamma' }));
    expect(onChange.mock.calls).toEqual([['a'], ['c']]);
  });
});
