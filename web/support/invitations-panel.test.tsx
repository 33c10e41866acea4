import { cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { supportPortalHost } from '../settings';
import { NoticeArea } from '../ui';
import { InvitationsPanel } from './invitations-panel';

// The day the demo invitations were made: neither has expired yet.
const demoDay = new Date('2026-09-10T12:00:00Z');

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(demoDay);
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
});

const notice = (): HTMLElement => screen.getByRole('status');

const kept = 'Kept on this device';

function rows(): string[][] {
  return within(screen.getByRole('table', { name: 'Invitations' }))
    .getAllByRole('row')
    .slice(1)
    .map((row) =>
      within(row)
        .getAllByRole('cell')
        .slice(0, 5)
        .map((c) => c.textContent ?? ''),
    );
}

const demoRows = [
  ['Onboarding — Finance', 'ONB-3905', '9/8/2026', 'w.marlow', '2026-09-15'],
  ['Vendor access (temp)', 'TMP-2563', '9/9/2026', 'a.tech', '2026-09-11'],
];

const rowOf = (name: string): HTMLElement => screen.getByRole('row', { name: new RegExp(name) });
const dialog = (): HTMLElement => screen.getByRole('dialog');
const field = (name: string): HTMLElement => within(dialog()).getByRole('textbox', { name });
const expiry = (): HTMLInputElement => within(dialog()).getByLabelText<HTMLInputElement>('expires');
const setExpiry = (value: string): boolean => fireEvent.change(expiry(), { target: { value } });

describe('the invitations', () => {
  it('lists the stored invitations with their local creation date', () => {
    render(<InvitationsPanel />);
    expect(rows()).toEqual(demoRows);
  });

  it('Send copies the join link and says Copied', async () => {
    const user = userEvent.setup();
    render(
      <>
        <InvitationsPanel />
        <NoticeArea />
      </>,
    );
    await user.click(within(rowOf('Vendor access')).getByRole('button', { name: 'Send' }));
    expect(await navigator.clipboard.readText()).toBe(`https://${supportPortalHost}/join?code=TMP-2563`);
    expect(notice()).toHaveTextContent('Copied');
  });

  it('Send without a clipboard says Could not copy and changes nothing else', async () => {
    const user = userEvent.setup();
    vi.spyOn(navigator, 'clipboard', 'get').mockReturnValue(undefined as unknown as Clipboard);
    render(
      <>
        <InvitationsPanel />
        <NoticeArea />
      </>,
    );
    await user.click(within(rowOf('Vendor access')).getByRole('button', { name: 'Send' }));
    expect(notice()).toHaveTextContent('Could not copy');
    expect(rows()).toEqual(demoRows);
  });

  it('delete moves the focus to the next row, offers Undo, and Undo brings the row back in place', async () => {
    const user = userEvent.setup();
    render(
      <>
        <InvitationsPanel />
        <NoticeArea />
      </>,
    );
    await user.click(screen.getByRole('button', { name: 'Delete Onboarding — Finance' }));
    expect(rows()).toEqual([demoRows[1]]);
    expect(screen.getByRole('button', { name: 'Delete Vendor access (temp)' })).toHaveFocus();
    expect(notice()).toHaveTextContent('Invitation "Onboarding — Finance" removed · Undo');
    expect(notice()).toHaveAttribute('aria-live', 'polite');
    await user.click(within(notice()).getByRole('button', { name: 'Undo' }));
    expect(rows()).toEqual(demoRows);
    expect(screen.getByRole('button', { name: 'Delete Onboarding — Finance' })).toHaveFocus();
    expect(notice()).toBeEmptyDOMElement();
  });

  it('after the last row goes the focus falls back to the previous row, then to Create', async () => {
    const user = userEvent.setup();
    render(<InvitationsPanel />);
    await user.click(screen.getByRole('button', { name: 'Delete Vendor access (temp)' }));
    expect(screen.getByRole('button', { name: 'Delete Onboarding — Finance' })).toHaveFocus();
    await user.keyboard('{Enter}');
    expect(screen.getByRole('button', { name: 'Create' })).toHaveFocus();
  });

  it('delete removes only that invitation', async () => {
    const user = userEvent.setup();
    render(<InvitationsPanel />);
    await user.click(screen.getByRole('button', { name: 'Delete Onboarding — Finance' }));
    expect(rows()).toEqual([demoRows[1]]);
    await user.click(screen.getByRole('button', { name: 'Delete Vendor access (temp)' }));
    expect(rows()).toEqual([['No stored invitations.']]);
  });
});

describe('the invitation editor', () => {
  it.each<[string, string]>([
    ['Cancel', 'cancel'],
    ['a click on the backdrop', 'backdrop'],
  ])('%s leaves the list unchanged, after Create and after Edit', async (_case, how) => {
    const user = userEvent.setup();
    render(<InvitationsPanel />);
    const leave = async (): Promise<void> => {
      if (how === 'cancel') await user.click(within(dialog()).getByRole('button', { name: 'Cancel' }));
      else await user.click(document.querySelector('.modal-backdrop')!);
    };

    await user.click(screen.getByRole('button', { name: 'Create' }));
    expect(within(dialog()).getByRole('heading', { name: 'Create invitation' })).toBeVisible();
    await user.type(field('name'), ' changed');
    await leave();
    await user.click(within(rowOf('Onboarding')).getByRole('button', { name: 'Edit' }));
    expect(within(dialog()).getByRole('heading', { name: 'Edit invitation' })).toBeVisible();
    await user.clear(field('name'));
    await leave();

    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();
    expect(rows()).toEqual(demoRows);
  });

  it('opens on the name field; Escape cancels, Enter in a one-line field saves', async () => {
    const user = userEvent.setup();
    render(<InvitationsPanel />);
    await user.click(within(rowOf('Onboarding')).getByRole('button', { name: 'Edit' }));
    expect(field('name')).toHaveFocus();
    await user.keyboard(' X{Escape}');
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();
    expect(rows()).toEqual(demoRows);
    expect(within(rowOf('Onboarding')).getByRole('button', { name: 'Edit' })).toHaveFocus();
    await user.keyboard('{Enter}');
    setExpiry('2026-10-02');
    await user.click(field('name'));
    await user.keyboard('{Enter}');
    expect(screen.queryByRole('dialog')).not.toBeInTheDocument();
    expect(rows()[0]).toEqual([`${demoRows[0][0]}${kept}`, ...demoRows[0].slice(1, 4), '2026-10-02']);
  });

  it('Save of an edited invitation keeps its place, code and creation time', async () => {
    const user = userEvent.setup();
    render(<InvitationsPanel />);
    await user.click(within(rowOf('Onboarding')).getByRole('button', { name: 'Edit' }));
    expect(within(dialog()).getByText('ONB-3905')).toBeVisible();
    expect(within(dialog()).getByText(`https://${supportPortalHost}/join?code=ONB-3905`)).toBeVisible();
    await user.clear(field('name'));
    await user.type(field('name'), 'Onboarding — HR');
    setExpiry('2026-10-31');
    await user.selectOptions(within(dialog()).getByRole('combobox', { name: 'visibility' }), 'creator only');
    await user.click(within(dialog()).getByRole('button', { name: 'Save' }));

    const edited = [`Onboarding — HR${kept}`, 'ONB-3905', '9/8/2026', 'w.marlow', '2026-10-31'];
    expect(rows()).toEqual([edited, demoRows[1]]);
    // Kept on this device: a new console lists it as saved.
    cleanup();
    render(<InvitationsPanel />);
    expect(rows()).toEqual([edited, demoRows[1]]);
  });

  it('Create, then Save, appends a new invitation with a fresh code; after a removal ids stay unique', async () => {
    vi.spyOn(crypto, 'getRandomValues').mockImplementation(<T extends ArrayBufferView | null>(cell: T): T => {
      (cell as unknown as Uint32Array)[0] = 3711; // 1000 + 3711
      return cell;
    });
    const user = userEvent.setup();
    render(<InvitationsPanel />);
    await user.click(screen.getByRole('button', { name: 'Create' }));
    expect(field('name')).toHaveValue('New invitation 3');
    // A week from today, in a date field.
    expect(expiry()).toHaveAttribute('type', 'date');
    expect(expiry()).toHaveValue('2026-09-17');
    expect(within(dialog()).getByText('INV-4711')).toBeVisible();
    await user.click(within(dialog()).getByRole('button', { name: 'Save' }));
    await user.click(screen.getByRole('button', { name: 'Delete Onboarding — Finance' }));

    vi.mocked(crypto.getRandomValues).mockImplementation(<T extends ArrayBufferView | null>(cell: T): T => {
      (cell as unknown as Uint32Array)[0] = 1; // 1001
      return cell;
    });
    await user.click(screen.getByRole('button', { name: 'Create' }));
    await user.click(within(dialog()).getByRole('button', { name: 'Save' }));

    expect(rows()).toEqual([
      demoRows[1],
      [`New invitation 3${kept}`, 'INV-4711', '9/10/2026', 'w.marlow', '2026-09-17'],
      [`New invitation 3${kept}`, 'INV-1001', '9/10/2026', 'w.marlow', '2026-09-17'],
    ]);
    // Both rows act on their own invitation.
    await user.click(screen.getAllByRole('button', { name: 'Delete New invitation 3' })[0]);
    expect(rows().map((r) => r[1])).toEqual(['TMP-2563', 'INV-1001']);
  });

  it('Email invite opens a message to the one address typed, and Copy link copies the connection link', async () => {
    const user = userEvent.setup();
    render(<InvitationsPanel />);
    await user.click(within(rowOf('Vendor access')).getByRole('button', { name: 'Edit' }));
    const emailTo = within(dialog()).getByRole('textbox', { name: 'email to' });
    const email = (): HTMLElement => within(dialog()).getByRole('button', { name: 'Email invite' });
    for (const typed of ['  ', 'dana', ',b@example.com']) {
      await user.type(emailTo, typed);
      expect(email()).toBeDisabled();
      expect(email()).toHaveAttribute('title', 'Enter one e-mail address');
    }
    await user.clear(emailTo);
    await user.type(emailTo, 'dana@example.com');
    expect(within(dialog()).getByRole('link', { name: 'Email invite' }).getAttribute('href')).toMatch(
      /^mailto:dana@example\.com\?subject=Remote%20support%20invitation&body=.*TMP-2563/,
    );
    await user.click(within(dialog()).getByRole('button', { name: 'Copy link' }));
    expect(await navigator.clipboard.readText()).toBe(`https://${supportPortalHost}/join?code=TMP-2563`);
  });

  it('asks for an expiry date: the date field is required, and empty it holds the form back', async () => {
    const user = userEvent.setup();
    render(<InvitationsPanel />);
    await user.click(screen.getByRole('button', { name: 'Create' }));
    expect(expiry()).toBeRequired();
    setExpiry('');
    expect(expiry()).toBeInvalid();
    expect(expiry().form?.checkValidity()).toBe(false);
  });
});

describe('expired invitations', () => {
  it('are marked and offer no Send, in the list and in the editor, until given a later date', async () => {
    vi.setSystemTime(new Date('2026-09-12T09:00:00Z'));
    const user = userEvent.setup();
    render(<InvitationsPanel />);
    expect(rows().map((r) => r[4])).toEqual(['2026-09-15', '2026-09-11 expired']);
    const send = within(rowOf('Vendor access')).getByRole('button', { name: 'Send' });
    expect(send).toBeDisabled();
    expect(send).toHaveAttribute('title', 'Expired: edit its date to send it');
    expect(within(rowOf('Onboarding')).getByRole('button', { name: 'Send' })).toBeEnabled();

    await user.click(within(rowOf('Vendor access')).getByRole('button', { name: 'Edit' }));
    await user.type(within(dialog()).getByRole('textbox', { name: 'email to' }), 'dana@example.com');
    expect(within(dialog()).getByRole('button', { name: 'Email invite' })).toHaveAttribute(
      'title',
      expect.stringMatching(/^Expired/),
    );
    setExpiry('2026-09-20');
    expect(within(dialog()).getByRole('link', { name: 'Email invite' })).toBeInTheDocument();
    await user.click(within(dialog()).getByRole('button', { name: 'Save' }));
    expect(rows()[1][4]).toBe('2026-09-20');
    expect(within(rowOf('Vendor access')).getByRole('button', { name: 'Send' })).toBeEnabled();
  });
});
