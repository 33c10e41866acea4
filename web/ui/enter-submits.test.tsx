import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { enterSubmits } from './enter-submits';

function setup() {
  const submit = vi.fn();
  render(
    <div onKeyDown={enterSubmits(submit)}>
      <input aria-label="text" />
      <input aria-label="mail" type="email" />
      <input aria-label="box" type="checkbox" />
      <textarea aria-label="notes" />
      <button type="button">Go</button>
    </div>,
  );
  return submit;
}

describe('enterSubmits', () => {
  it.each<[string, string, Partial<KeyboardEventInit>, boolean]>([
    ['Enter in a text field', 'text', { key: 'Enter' }, true],
    ['Enter in an address field', 'mail', { key: 'Enter' }, true],
    ['another key', 'text', { key: 'a' }, false],
    ['Enter while an input method composes', 'text', { key: 'Enter', isComposing: true }, false],
    ['Enter on a check box', 'box', { key: 'Enter' }, false],
    ['Enter in a text area (a new line)', 'notes', { key: 'Enter' }, false],
  ])('%s', (_case, name, init, submits) => {
    const submit = setup();
    fireEvent.keyDown(screen.getByLabelText(name), init);
    expect(submit).toHaveBeenCalledTimes(submits ? 1 : 0);
  });

  it('leaves Enter alone once a field has taken it', () => {
    const submit = vi.fn();
    render(
      <div onKeyDown={enterSubmits(submit)}>
        <input aria-label="own" onKeyDown={(e) => e.key === 'Enter' && e.preventDefault()} />
      </div>,
    );
    fireEvent.keyDown(screen.getByLabelText('own'), { key: 'Enter' });
    expect(submit).not.toHaveBeenCalled();
  });
});
