import { useState } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { fireEvent, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { Modal } from './modal';

function setup(props: { wide?: boolean; className?: string } = {}) {
  const onClose = vi.fn();
  render(
    <Modal onClose={onClose} label="Edit rule" {...props}>
      <input aria-label="Name" />
      <button>Inside</button>
    </Modal>,
  );
  const dialog = screen.getByRole('dialog', { name: 'Edit rule' });
  return { onClose, dialog, backdrop: dialog.parentElement as HTMLElement };
}

describe('Modal', () => {
  it('is a modal dialog in a backdrop, with the wide and extra classes', () => {
    const { dialog, backdrop } = setup({ wide: true, className: 'session' });
    expect(dialog).toHaveAttribute('aria-modal', 'true');
    expect(dialog).toHaveClass('modal', 'wide', 'session');
    expect(backdrop).toHaveClass('modal-backdrop');
  });

  it('closes on a click on the backdrop itself', async () => {
    const { onClose, backdrop } = setup();
    await userEvent.click(backdrop);
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it('never closes on clicks inside or on keys', async () => {
    const { onClose, dialog } = setup();
    await userEvent.click(dialog);
    await userEvent.click(screen.getByRole('button', { name: 'Inside' }));
    await userEvent.type(screen.getByRole('textbox', { name: 'Name' }), 'x{Escape}');
    expect(onClose).not.toHaveBeenCalled();
  });

  it('does not close when a press starts inside and is released over the backdrop', () => {
    const { onClose, backdrop } = setup();
    fireEvent.mouseDown(screen.getByRole('textbox', { name: 'Name' }));
    fireEvent.mouseUp(backdrop);
    fireEvent.click(backdrop);
    expect(onClose).not.toHaveBeenCalled();
    fireEvent.mouseDown(backdrop);
    fireEvent.click(backdrop);
    expect(onClose).toHaveBeenCalledTimes(1);
  });
});

describe('Modal focus', () => {
  function Opener(): JSX.Element {
    const [open, setOpen] = useState(false);
    return (
      <>
        <button onClick={() => setOpen(true)}>Open</button>
        {open && (
          <Modal onClose={() => setOpen(false)} label="Dialog">
            <input aria-label="First" data-autofocus />
            <button>Middle</button>
            <button onClick={() => setOpen(false)}>Close</button>
          </Modal>
        )}
      </>
    );
  }

  it('moves the focus in, keeps Tab inside both ways, and gives it back on close', async () => {
    const user = userEvent.setup();
    render(<Opener />);
    await user.click(screen.getByRole('button', { name: 'Open' }));
    expect(screen.getByRole('textbox', { name: 'First' })).toHaveFocus();
    await user.tab();
    await user.tab();
    expect(screen.getByRole('button', { name: 'Close' })).toHaveFocus();
    await user.tab();
    expect(screen.getByRole('textbox', { name: 'First' })).toHaveFocus();
    await user.tab({ shift: true });
    expect(screen.getByRole('button', { name: 'Close' })).toHaveFocus();
    await user.keyboard('{Enter}');
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();
    expect(screen.getByRole('button', { name: 'Open' })).toHaveFocus();
  });

  it('focuses the dialog itself when nothing inside asks for the focus', async () => {
    const user = userEvent.setup();
    render(
      <Modal onClose={() => {}} label="Plain">
        <button>Only</button>
      </Modal>,
    );
    expect(screen.getByRole('dialog', { name: 'Plain' })).toHaveFocus();
    await user.tab();
    expect(screen.getByRole('button', { name: 'Only' })).toHaveFocus();
  });
});
