import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { quietRenderErrors } from '../ui/quiet-render-errors.fixture';
import { ContainedSessionWindow } from './contained-session-window';

const failing = vi.hoisted(() => ({ now: true }));

vi.mock('./remote-session-window', () => ({
  RemoteSessionWindow: (): JSX.Element => {
    if (failing.now) throw new Error('frame log broke');
    return <p>session window</p>;
  },
}));

describe('ContainedSessionWindow', () => {
  quietRenderErrors();

  it('keeps a failing session window in its own dialog, with Reload section and Close', async () => {
    failing.now = true;
    const onClose = vi.fn();
    const user = userEvent.setup();
    render(<ContainedSessionWindow session={{ session_id: 's-1', kind: 'access' }} onClose={onClose} />);

    const dialog = screen.getByRole('dialog', { name: 'Remote session' });
    expect(within(dialog).getByRole('alert')).toHaveTextContent('Remote session stopped working');
    expect(dialog).toHaveTextContent('frame log broke');

    failing.now = false;
    await user.click(within(dialog).getByRole('button', { name: 'Reload section' }));
    expect(screen.getByText('session window')).toBeInTheDocument();
  });

  it('closes from the failure notice', async () => {
    failing.now = true;
    const onClose = vi.fn();
    const user = userEvent.setup();
    render(<ContainedSessionWindow session={{ session_id: 's-1', kind: 'access' }} onClose={onClose} />);
    await user.click(screen.getByRole('button', { name: 'Close' }));
    expect(onClose).toHaveBeenCalledOnce();
  });
});
