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
