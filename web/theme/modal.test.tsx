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
