import { useState } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { fireEvent, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { Modal } from './modal';

function setup(props: { wide?: boolean; className?: string; escapeCloses?: boolean } = {}) {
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

  it('never closes on clicks inside or on keys other than Escape', async () => {
    const { onClose, dialog } = setup();
    await userEvent.click(dialog);
    await userEvent.click(screen.getByRole('button', { name: 'Inside' }));
    await userEvent.type(screen.getByRole('textbox', { name: 'Name' }), 'x{Enter}');
    expect(onClose).not.toHaveBeenCalled();
  });

  it('closes on Escape like Cancel, unless told not to', async () => {
    const { onClose } = setup();
    await userEvent.keyboard('{Escape}');
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it('keeps a window whose closing ends something open on Escape, with the focus on its panel', async () => {
    const { onClose, dialog } = setup({ escapeCloses: false });
    expect(dialog).toHaveFocus();
    await userEvent.type(screen.getByRole('textbox', { name: 'Name' }), 'x{Escape}');
    expect(onClose).not.toHaveBeenCalled();
  });

  it('leaves Escape to a field that uses it (a search field clearing itself)', async () => {
    const onClose = vi.fn();
    render(
      <Modal onClose={onClose} label="Search">
        <input
          aria-label="Find"
          onKeyDown={(e) => {
            if (e.key === 'Escape') {
              e.preventDefault();
              e.stopPropagation();
            }
          }}
        />
      </Modal>,
    );
    await userEvent.keyboard('{Escape}');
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

  it('focuses the first field when nothing is marked', () => {
    render(
      <Modal onClose={() => {}} label="Form">
        <button>Cancel</button>
        <input aria-label="Name" disabled />
        <select aria-label="Kind" />
      </Modal>,
    );
    expect(screen.getByRole('combobox', { name: 'Kind' })).toHaveFocus();
  });

  it('gives the focus to the same control of the next row when the opener has gone', async () => {
    function Rows(): JSX.Element {
      const [rows, setRows] = useState(['a', 'b']);
      const [open, setOpen] = useState('');
      return (
        <ul>
          {rows.map((r) => (
            <li key={r} data-row="">
              <button>Edit {r}</button>
              <button onClick={() => setOpen(r)}>Take {r}</button>
            </li>
          ))}
          {open && (
            <Modal
              onClose={() => {
                setRows((list) => list.filter((r) => r !== open));
                setOpen('');
              }}
              label="Window"
            >
              <button>Inside</button>
            </Modal>
          )}
        </ul>
      );
    }
    const user = userEvent.setup();
    render(<Rows />);
    await user.click(screen.getByRole('button', { name: 'Take a' }));
    await user.keyboard('{Escape}');
    expect(screen.getByRole('button', { name: 'Take b' })).toHaveFocus();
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
