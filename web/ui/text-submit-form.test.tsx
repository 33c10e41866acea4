import { useState } from 'react';
import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { TextSubmitForm } from './text-submit-form';

function setup(props: { busy?: boolean; keepValue?: boolean } = {}) {
  const onSubmit = vi.fn();
  render(<TextSubmitForm label="Code" submitLabel="Request session" onSubmit={onSubmit} {...props} />);
  return {
    onSubmit,
    field: screen.getByRole('textbox', { name: 'Code' }),
    button: screen.getByRole('button', { name: 'Request session' }),
  };
}

describe('TextSubmitForm', () => {
  it('refuses a blank text, by button and by Enter', async () => {
    const user = userEvent.setup();
    const { onSubmit, field, button } = setup();
    expect(button).toBeDisabled();
    await user.type(field, '   {Enter}');
    expect(button).toBeDisabled();
    expect(onSubmit).not.toHaveBeenCalled();
  });

  it('hands on the trimmed text on Enter and empties the field', async () => {
    const user = userEvent.setup();
    const { onSubmit, field } = setup();
    await user.type(field, '  123 456  {Enter}');
    expect(onSubmit).toHaveBeenCalledExactlyOnceWith('123 456');
    expect(field).toHaveValue('');
  });

  it('keeps the text when asked to', async () => {
    const user = userEvent.setup();
    const { onSubmit, field, button } = setup({ keepValue: true });
    await user.type(field, 'why is it slow?');
    await user.click(button);
    expect(onSubmit).toHaveBeenCalledExactlyOnceWith('why is it slow?');
    expect(field).toHaveValue('why is it slow?');
  });

  it('refuses while busy', async () => {
    const user = userEvent.setup();
    const { onSubmit, field, button } = setup({ busy: true });
    await user.type(field, 'x{Enter}');
    expect(button).toBeDisabled();
    expect(onSubmit).not.toHaveBeenCalled();
  });
});

describe('TextSubmitForm with the text kept by its owner', () => {
  function Owner({ onSubmit }: { onSubmit: (text: string) => void }): JSX.Element {
    const [text, setText] = useState('draft');
    return (
      <>
        <TextSubmitForm label="Note" submitLabel="Save" value={text} onValueChange={setText} onSubmit={onSubmit} />
        <output>{text}</output>
      </>
    );
  }

  it("shows the owner's text, reports each edit, and leaves emptying to the owner", async () => {
    const user = userEvent.setup();
    const onSubmit = vi.fn();
    render(<Owner onSubmit={onSubmit} />);
    const field = screen.getByRole('textbox', { name: 'Note' });
    expect(field).toHaveValue('draft');
    await user.type(field, ' two {Enter}');
    expect(screen.getByRole('status')).toHaveTextContent('draft two');
    expect(onSubmit).toHaveBeenCalledExactlyOnceWith('draft two');
    expect(field).toHaveValue('draft two ');
    await user.clear(field);
    expect(screen.getByRole('button', { name: 'Save' })).toBeDisabled();
  });
});
