import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { defaultWebhookUrl, webhookAction, type RuleRecord } from './rule-draft';
import { RuleEditor } from './rule-editor';

function setup(saving = false): {
  user: ReturnType<typeof userEvent.setup>;
  onSave: ReturnType<typeof vi.fn>;
  onCancel: ReturnType<typeof vi.fn>;
} {
  const onSave = vi.fn();
  const onCancel = vi.fn();
  render(<RuleEditor saving={saving} onSave={onSave} onCancel={onCancel} />);
  return { user: userEvent.setup(), onSave, onCancel };
}

const saveButton = (): HTMLElement => screen.getByRole('button', { name: 'Save rule' });
const field = (name: string): HTMLInputElement => screen.getByRole<HTMLInputElement>('spinbutton', { name });
const lastSaved = (onSave: ReturnType<typeof vi.fn>): RuleRecord => onSave.mock.lastCall?.[0] as RuleRecord;

describe('RuleEditor', () => {
  it('opens with the defaults and saves them', async () => {
    const { user, onSave } = setup();
    expect(screen.getByRole('dialog', { name: 'Threshold rule builder' })).toBeInTheDocument();
    expect(screen.getByRole('textbox', { name: 'Rule name' })).toHaveValue('New threshold rule');
    expect(screen.getByRole('button', { name: 'AND group (all must hold)' })).toHaveAttribute(
      'title',
      'Toggle AND / OR',
    );
    expect(screen.getByRole('combobox', { name: 'Metric of condition 1' })).toHaveValue('cpu.used_pct');
    expect(screen.getByRole('textbox', { name: 'Webhook URL' })).toHaveValue(defaultWebhookUrl);
    await user.click(saveButton());
    expect(lastSaved(onSave)).toMatchObject({
      name: 'New threshold rule',
      trigger_threshold: 95,
      clear_threshold: 70,
      hold_minutes: 5,
    });
  });

  it('a category resets the metric; the operator toggles back and forth', async () => {
    const { user } = setup();
    await user.selectOptions(screen.getByRole('combobox', { name: 'Category of condition 1' }), 'Network');
    const metric = screen.getByRole('combobox', { name: 'Metric of condition 1' });
    expect(metric).toHaveValue('net.tcp_port_up');
    expect(
      within(metric)
        .getAllByRole('option')
        .map((o) => o.textContent),
    ).toEqual(['net.tcp_port_up', 'net.rx_mbps']);
    const operator = screen.getByRole('button', { name: /group/ });
    await user.click(operator);
    expect(operator).toHaveTextContent('OR group (any one)');
    await user.click(operator);
    expect(operator).toHaveTextContent('AND group (all must hold)');
  });

  it('Create Pair off hides the reset fields and saves the trigger as the clear threshold', async () => {
    const { user, onSave } = setup();
    await user.click(screen.getByRole('checkbox', { name: /Create Pair/ }));
    expect(screen.queryByRole('spinbutton', { name: 'Clear threshold of condition 1' })).toBeNull();
    expect(screen.queryByText('reset to')).toBeNull();
    await user.click(saveButton());
    expect(lastSaved(onSave)).toMatchObject({ trigger_threshold: 95, clear_threshold: 95 });
    // The clear value was kept in the row.
    await user.click(screen.getByRole('checkbox', { name: /Create Pair/ }));
    expect(field('Clear threshold of condition 1')).toHaveValue(70);
  });

  it('unticking the webhook removes its row and its member', async () => {
    const { user, onSave } = setup();
    await user.click(screen.getByRole('checkbox', { name: webhookAction }));
    expect(screen.queryByRole('textbox', { name: 'Webhook URL' })).toBeNull();
    await user.click(screen.getByRole('checkbox', { name: 'Send Email' }));
    await user.type(screen.getByRole('textbox', { name: 'E-mail recipient' }), 'oncall@example.com');
    await user.click(saveButton());
    const saved = lastSaved(onSave);
    expect(saved).not.toHaveProperty('webhook');
    expect(saved).toMatchObject({ actions: ['Send Email'], webhook_sinks: [], email: { to: 'oncall@example.com' } });
  });

  it('typed thresholds and hold travel as numbers; the name trimmed', async () => {
    const { user, onSave } = setup();
    await user.clear(field('Trigger threshold of condition 1'));
    await user.type(field('Trigger threshold of condition 1'), '80');
    const hold = screen.getByRole('spinbutton', { name: /hold for/ });
    await user.clear(hold);
    await user.type(hold, '12');
    await user.type(screen.getByRole('textbox', { name: 'Rule name' }), '  ');
    await user.click(saveButton());
    expect(lastSaved(onSave)).toMatchObject({ name: 'New threshold rule', trigger_threshold: 80, hold_minutes: 12 });
    expect(lastSaved(onSave).conditions[0].trigger).toBe(80);
  });

  it.each([
    ['the trigger', 'Trigger threshold of condition 1', 'Enter a number as the trigger threshold of condition 1.'],
    ['the reset', 'Clear threshold of condition 1', 'Enter a number as the reset threshold of condition 1.'],
  ])('while %s field is empty, Save is disabled and a hint says why', async (_case, name, hint) => {
    const { user, onSave } = setup();
    await user.clear(field(name));
    expect(saveButton()).toBeDisabled();
    expect(screen.getByRole('status')).toHaveTextContent(hint);
    await user.click(saveButton());
    expect(onSave).not.toHaveBeenCalled();
    await user.type(field(name), '80');
    expect(saveButton()).toBeEnabled();
    expect(screen.queryByRole('status')).toBeNull();
  });

  it('while the hold field is empty, Save is disabled and a hint says why', async () => {
    const { user } = setup();
    await user.clear(screen.getByRole('spinbutton', { name: /hold for/ }));
    expect(saveButton()).toBeDisabled();
    expect(screen.getByRole('status')).toHaveTextContent('Enter the hold time in minutes.');
  });

  it('refuses a reset above a ">" trigger, naming the field, until the reset is moved below it', async () => {
    const { user, onSave } = setup();
    await user.clear(field('Trigger threshold of condition 1'));
    await user.type(field('Trigger threshold of condition 1'), '90');
    await user.clear(field('Clear threshold of condition 1'));
    await user.type(field('Clear threshold of condition 1'), '95');
    expect(saveButton()).toBeDisabled();
    expect(screen.getByRole('status')).toHaveTextContent(
      'The reset threshold of condition 1 must be below its trigger (> 90)',
    );
    await user.click(saveButton());
    expect(onSave).not.toHaveBeenCalled();
    await user.clear(field('Clear threshold of condition 1'));
    await user.type(field('Clear threshold of condition 1'), '80');
    expect(saveButton()).toBeEnabled();
  });

  it('shows a refused save inside the dialog', () => {
    render(<RuleEditor saving={false} error="POST /alert-rules 500: boom" onSave={vi.fn()} onCancel={vi.fn()} />);
    expect(within(screen.getByRole('dialog')).getByRole('alert')).toHaveTextContent('POST /alert-rules 500: boom');
  });

  it('removing a middle condition keeps what was typed in the rows below', async () => {
    const { user, onSave } = setup();
    const add = screen.getByRole('button', { name: 'Add condition' });
    await user.click(add);
    await user.click(add);
    await user.clear(field('Trigger threshold of condition 3'));
    await user.type(field('Trigger threshold of condition 3'), '82');
    await user.click(screen.getByRole('button', { name: 'Remove condition 2' }));
    expect(field('Trigger threshold of condition 2')).toHaveValue(82);
    await user.click(saveButton());
    expect(lastSaved(onSave).conditions.map((c) => c.trigger)).toEqual([95, 82]);
  });

  it('with every condition removed Save is disabled and says why', async () => {
    const { user, onSave } = setup();
    await user.click(screen.getByRole('button', { name: 'Remove condition 1' }));
    expect(saveButton()).toBeDisabled();
    expect(screen.getByText('Add a condition to save the rule.')).toBeInTheDocument();
    await user.click(screen.getByRole('button', { name: 'Add condition' }));
    expect(saveButton()).toBeEnabled();
    await user.click(saveButton());
    expect(lastSaved(onSave).metric).toBe('mem.used_pct');
  });

  it('Save is disabled while a save is under way', () => {
    setup(true);
    expect(saveButton()).toBeDisabled();
  });

  it('both Cancel buttons and the backdrop cancel; clicks inside do not', async () => {
    const { user, onCancel } = setup();
    for (const cancel of screen.getAllByRole('button', { name: 'Cancel' })) await user.click(cancel);
    await user.click(screen.getByRole('heading', { name: 'Trigger and Reset Conditions' }));
    expect(onCancel).toHaveBeenCalledTimes(2);
    await user.click(document.querySelector('.modal-backdrop') as HTMLElement);
    expect(onCancel).toHaveBeenCalledTimes(3);
  });
});
