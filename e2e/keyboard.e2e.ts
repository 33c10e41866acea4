// e2e-targets: chromium shell
// The keyboard-first console: shortcuts, Escape, where the focus goes after each action,
// the notice area with its Undo, and what the console remembers.

import { describe, expect, it } from 'vitest';
import { byText, e2eTarget, useConsole, type ConsolePage } from './harness';

const title = 'h2.tab-title';

/** A short description of the element with the focus: tag, then its name or text. */
function focused(page: ConsolePage): Promise<string> {
  return page.evaluate(() => {
    const el = document.activeElement;
    if (!el || el === document.body) return 'body';
    const name =
      el.getAttribute('aria-label') ??
      (el as HTMLInputElement).labels?.[0]?.textContent ??
      el.getAttribute('title') ??
      el.textContent ??
      '';
    return `${el.tagName.toLowerCase()} ${name.replace(/\s+/g, ' ').trim()}`;
  });
}

describe('keyboard shortcuts', () => {
  const h = useConsole();

  it('Alt+1 … Alt+0 go to the ten sections in rail order, from the page body', async () => {
    const page = await h.open();
    await page.waitFor(byText(title, 'Access'));
    expect(await focused(page)).toBe('body');
    for (const [key, heading] of [
      ['Alt+3', 'Support'],
      ['Alt+6', 'History'],
      ['Alt+9', 'Notifications'],
      ['Alt+0', 'Options'],
      ['Alt+1', 'Access'],
    ]) {
      await page.press(key);
      await page.waitFor(byText(title, heading));
      expect(await page.attribute('.rail-item[aria-current="true"]', 'data-section')).not.toBeNull();
    }
    expect(await focused(page)).toBe('button Access');
  });

  it('Ctrl+F and "/" focus the search field; Escape clears it', async () => {
    const page = await h.open();
    await page.waitFor(byText(title, 'Access'));
    await page.press('Control+f');
    expect(await focused(page)).toBe('input Filter endpoints');
    await page.press('w');
    await page.press('s');
    expect(await page.evaluate(() => (document.activeElement as HTMLInputElement).value)).toBe('ws');
    await page.press('Escape');
    expect(await page.evaluate(() => (document.activeElement as HTMLInputElement).value)).toBe('');
    await page.press('Alt+6');
    await page.waitFor(byText(title, 'History'));
    await page.press('/');
    expect(await focused(page)).toBe('input Search sessions');
  });

  it('"?" and F1 open the list of shortcuts; Escape closes it', async () => {
    const page = await h.open();
    await page.waitFor(byText(title, 'Access'));
    await page.press('?');
    await page.waitFor('[role="dialog"][aria-label="Keyboard shortcuts"]');
    expect(await page.texts('[role="dialog"] dt')).toContain('Alt+1 … Alt+0');
    expect(await focused(page)).toBe('div Keyboard shortcuts');
    await page.press('Escape');
    await page.waitFor('[role="dialog"]', { state: 'detached' });
    await page.press('F1');
    await page.waitFor('[role="dialog"][aria-label="Keyboard shortcuts"]');
  });
});

const notice = '.notice-area';
const dialog = '.modal-backdrop [role="dialog"]';

async function section(page: ConsolePage, tooltip: string, heading: string): Promise<void> {
  await page.click(`.rail-item[title="${tooltip}"]`);
  await page.waitFor(byText(title, heading));
}

describe('dialogs', () => {
  const h = useConsole();

  it('Escape cancels the invitation and rule editors, which open on their first field', async () => {
    const page = await h.open();
    await section(page, 'Support', 'Support');
    await page.click(byText('.tab-body button', 'Edit'));
    await page.waitFor(dialog);
    expect(await focused(page)).toBe('input name');
    await page.press('x');
    await page.press('Escape');
    await page.waitFor(dialog, { state: 'detached' });
    expect(await page.texts('[role="table"][aria-label="Invitations"] .grid-td:first-child')).toEqual([
      'Onboarding — Finance',
      'Vendor access (temp)',
    ]);
    expect(await focused(page)).toBe('button Edit');

    await section(page, 'Alerts', 'Alerts');
    await page.click(byText('.tab-body button', 'New rule', false));
    await page.waitFor(dialog);
    expect(await focused(page)).toBe('input Rule name');
    await page.press('Escape');
    await page.waitFor(dialog, { state: 'detached' });
  });

  it('Enter in a one-line field saves the invitation editor', async () => {
    const page = await h.open();
    await section(page, 'Support', 'Support');
    await page.click(byText('.tab-body button', 'Edit'));
    await page.fill(`${dialog} input`, 'Onboarding — HR');
    await page.press('Enter');
    await page.waitFor(dialog, { state: 'detached' });
    expect(await page.text('[role="table"][aria-label="Invitations"] .grid-td:first-child')).toBe(
      'Onboarding — HRKept on this device',
    );
  });

  it('Escape leaves a remote session open; End session gives the focus back to Connect', async () => {
    const page = await h.open();
    await page.waitFor('[role="table"][aria-label="Endpoints"] .grid-body .grid-row[data-row] button');
    await page.click('[role="table"][aria-label="Endpoints"] .grid-body .grid-row[data-row] button');
    await page.waitFor(byText(`${dialog} button`, 'End session'));
    await page.press('Escape');
    expect(await page.isVisible(dialog)).toBe(true);
    await page.click(byText(`${dialog} button`, 'End session'));
    await page.waitFor(dialog, { state: 'detached' });
    expect(await focused(page)).toBe('button Connect');
  });
});

describe('removal, undo and the notice', () => {
  const h = useConsole();

  it('Delete keeps the focus in the list and Undo brings the invitation back in place', async () => {
    const page = await h.open();
    await section(page, 'Support', 'Support');
    await page.click('button[aria-label="Delete Onboarding — Finance"]');
    await expect.poll(() => focused(page)).toBe('button Delete Vendor access (temp)');
    expect(await page.text(notice)).toBe('Invitation "Onboarding — Finance" removed · Undo');
    expect(await page.attribute(notice, 'aria-live')).toBe('polite');
    await page.click(byText(`${notice} button`, 'Undo'));
    await expect
      .poll(() => page.texts('[role="table"][aria-label="Invitations"] .grid-td:first-child'))
      .toEqual(['Onboarding — Finance', 'Vendor access (temp)']);
    expect(await focused(page)).toBe('button Delete Onboarding — Finance');
    expect(await page.text(notice)).toBe('');
    // The last row gone: the focus goes to the previous row, then to Create.
    await page.click('button[aria-label="Delete Vendor access (temp)"]');
    await expect.poll(() => focused(page)).toBe('button Delete Onboarding — Finance');
    await page.press('Enter');
    await expect.poll(() => focused(page)).toBe('button Add Create');
  });

  it('Terminate offers Undo, also by Ctrl+Z; the focus stays in its panel', async () => {
    const page = await h.open();
    await section(page, 'Support', 'Support');
    await page.click(byText('.tab-body button', 'Terminate'));
    await page.waitFor(byText(notice, 'Session with Priya Shah removed · Undo'));
    expect(await page.evaluate(() => document.activeElement?.querySelector('h3')?.textContent)).toBe(
      'Active support sessions (0)',
    );
    await page.press('Control+z');
    await page.waitFor(byText('.tab-body button', 'Terminate'));
    expect(await focused(page)).toBe('button Terminate');
  });

  it('Remove of a form field moves the focus to the next row and can be undone', async () => {
    const page = await h.open();
    await section(page, 'Admin', 'Admin');
    await page.click(byText('[role="tab"]', 'Session Settings'));
    await page.click('.cond-row button[aria-label="Remove"]');
    await expect.poll(() => focused(page)).toBe('button Remove');
    expect(
      await page.evaluate(
        () => (document.activeElement?.closest('.cond-row')?.querySelector('input') as HTMLInputElement).value,
      ),
    ).toBe('Describe the issue');
    await page.click(byText(`${notice} button`, 'Undo'));
    await expect
      .poll(() =>
        page.evaluate(() => [...document.querySelectorAll<HTMLInputElement>('.cond-row input')].map((i) => i.value)),
      )
      .toEqual(['Full name', 'Describe the issue', 'Department']);
  });

  // The day the demo invitations were made, when neither had expired (Chromium only: the
  // shell keeps the real clock).
  it.skipIf(e2eTarget === 'shell')('Send copies the join link and says Copied', async () => {
    const page = await h.open({ clock: '2026-09-10T12:00:00Z' });
    await section(page, 'Support', 'Support');
    await page.click(byText('.tab-body button', 'Send', false));
    await page.waitFor(byText(notice, 'Copied'));
    expect(await page.clipboardText()).toMatch(/\/join\?code=ONB-3905$/);
  });

  it.skipIf(e2eTarget === 'shell')('a refused clipboard says Could not copy', async () => {
    const page = await h.open({ clock: '2026-09-10T12:00:00Z' });
    await section(page, 'Support', 'Support');
    await page.evaluate(() => {
      navigator.clipboard.writeText = () => Promise.reject(new DOMException('denied', 'NotAllowedError'));
    });
    await page.click(byText('.tab-body button', 'Send', false));
    await page.waitFor(byText(notice, 'Could not copy'));
  });
});

describe('the focus after actions, selection and what is remembered', () => {
  const h = useConsole();

  it('Start and End presentation hand the focus to each other', async () => {
    const page = await h.open();
    await section(page, 'Present', 'Present');
    await page.click(byText('.tab-body button', 'Start presentation'));
    await expect.poll(() => focused(page)).toBe('button End presentation');
    await page.press('Enter');
    await expect.poll(() => focused(page)).toBe('button Start presentation');
  });

  // The demo sessions are of September 2026: the clock is set a day later (Chromium only).
  it.skipIf(e2eTarget === 'shell')('History rows are selected from the keyboard', async () => {
    const page = await h.open({ clock: '2026-09-11T12:00:00Z' });
    await section(page, 'History', 'History');
    await page.evaluate(() =>
      document.querySelector<HTMLElement>('[role="table"][aria-label="Sessions"] .grid-body .grid-row')?.focus(),
    );
    await page.press('ArrowDown');
    await page.press('Enter');
    await page.waitFor('[role="table"][aria-label="Sessions"] .grid-body .grid-row:nth-child(2).selected');
    await page.press('ArrowDown');
    await page.press(' ');
    await page.waitFor('[role="table"][aria-label="Sessions"] .grid-body .grid-row:nth-child(3).selected');
  });

  it('the Access layout and sort survive a restart', async () => {
    const page = await h.open();
    await page.waitFor(byText('.tab-body button', 'Refresh'));
    await page.click(byText('.tab-body .grid-th', 'IP', false));
    await page.click(byText('.tab-body .grid-th', 'IP', false));
    await page.click(byText('.tab-body button', 'Grid', false));
    await page.restart();
    await page.waitFor(byText(title, 'Access'));
    expect(await page.attribute(byText('.tab-body button', 'Grid', false), 'aria-pressed')).toBe('true');
    await page.click(byText('.tab-body button', 'List', false));
    expect(await page.attribute(byText('.tab-body .grid-th', 'IP', false), 'aria-sort')).toBe('descending');
  });

  it.skipIf(e2eTarget === 'shell')(
    'with 10,000 endpoints the chosen endpoint detail comes into view with the focus',
    async () => {
      await h.standIn.setAgents({ count: 10_000 });
      const page = await h.open({ viewport: { width: 1024, height: 640 } });
      await expect.poll(() => page.text('.tab-body .toolbar [role="status"]')).toBe('10,000 endpoints');
      await page.click(
        '[role="table"][aria-label="Endpoints"] .grid-body .grid-row[data-row]:nth-child(2) .grid-td:nth-child(2)',
      );
      await page.waitFor('.detail-pane');
      const where = await page.evaluate(() => {
        const pane = document.querySelector('.detail-pane')!.getBoundingClientRect();
        return {
          top: pane.top,
          inView: pane.top < innerHeight && pane.bottom > 0,
          focus: !!document.activeElement?.querySelector('.detail-pane'),
        };
      });
      expect(where.inView).toBe(true);
      expect(where.focus).toBe(true);
    },
  );

  it.skipIf(e2eTarget === 'shell')('a run on more than 25 endpoints is asked for first', async () => {
    await h.standIn.setAgents({ count: 30 });
    const page = await h.open();
    await section(page, 'Toolboxes', 'Toolboxes');
    await page.click('input[aria-label="Select all"]');
    await page.click(byText('.tab-body button', 'Run on 30 selected endpoints'));
    await page.waitFor(dialog);
    expect(await page.text(`${dialog} h3`)).toMatch(/^Run .+ on 30 endpoints\?$/);
    await page.press('Escape');
    await page.waitFor(dialog, { state: 'detached' });
    expect(await h.standIn.requests({ method: 'POST' })).toEqual([]);
    expect(await focused(page)).toBe('button Run on 30 selected endpoints');
  });
});
