// e2e-targets: chromium shell
import { describe, expect, it } from 'vitest';
import { byText, useConsole, type ConsolePage } from './harness';

const count = '.tab-body .toolbar .muted';
const markAll = byText('.tab-body .toolbar button', 'Mark all read', false);
const unreadOnly = '.tab-body .toolbar label.check input[type="checkbox"]';

async function openNotifications(options = {}): Promise<ConsolePage> {
  const page = await h.open(options);
  await page.click('.rail-item[title="Notify"]');
  await page.waitFor(byText('h2.tab-title', 'Notifications'));
  return page;
}

interface Row {
  text: string;
  meta: string;
  /** Drawn in the text colour (full) or in the muted one (faded). */
  look: string;
  button: string;
  icon: string | null | undefined;
}

function rows(page: ConsolePage): Promise<Row[]> {
  return page.evaluate(() =>
    Array.from(document.querySelectorAll('.tab-body .panel [role="listitem"]')).map((r) => {
      const block = r.children[1];
      return {
        text: block.children[0].textContent ?? '',
        meta: block.children[1].textContent ?? '',
        look: getComputedStyle(r).color === getComputedStyle(document.body).color ? 'full' : 'faded',
        button: r.querySelector('button')?.textContent ?? '',
        icon: r.querySelector('.si svg')?.getAttribute('aria-label'),
      };
    }),
  );
}

const disabled = (page: ConsolePage): Promise<boolean> =>
  page.evaluate(() =>
    Array.from(document.querySelectorAll<HTMLButtonElement>('.tab-body .toolbar button')).some(
      (b) => b.textContent?.includes('Mark all read') && b.disabled,
    ),
  );

const h = useConsole();

describe('notifications', () => {
  it('opens with 2 unread of 4, unread rows full, read rows faded, times in local time', async () => {
    const page = await openNotifications();
    expect(await page.text(count)).toBe('2 unread of 4');
    expect(await disabled(page)).toBe(false);
    expect(await rows(page)).toEqual([
      {
        text: 'Low disk space triggered on acct-ws-014 (C: 8% free).',
        meta: '9/10/2026, 2:40:00\u00a0PM · alert',
        look: 'full',
        button: 'Read',
        icon: 'Alerts',
      },
      {
        text: 'Support session started with Dana Reeves.',
        meta: '9/10/2026, 2:22:00\u00a0PM · session',
        look: 'full',
        button: 'Read',
        icon: 'Support',
      },
      {
        text: 'Agent update available for dc-srv-002 (0.1.0 → 0.1.1).',
        meta: '9/10/2026, 9:12:00\u00a0AM · update',
        look: 'faded',
        button: 'Unread',
        icon: 'Update available',
      },
      {
        text: 'Failed login for technician a.tech from 203.0.113.7 (IP later banned).',
        meta: '9/9/2026, 10:03:00\u00a0PM · security',
        look: 'faded',
        button: 'Unread',
        icon: 'Administration',
      },
    ]);
  });

  it('Mark all read fades everything and disables itself; Unread only then shows the empty note', async () => {
    const page = await openNotifications();
    await page.click(markAll);
    await page.waitFor(byText(count, '0 unread of 4'));
    expect(await disabled(page)).toBe(true);
    expect((await rows(page)).map((r) => `${r.look} ${r.button}`)).toEqual(Array(4).fill('faded Unread'));
    await page.click(unreadOnly);
    await page.waitFor(byText('.tab-body .panel p.muted', 'No notifications.'));
    expect(await rows(page)).toEqual([]);
    // The badge follows the unread count.
    expect(await page.count('.rail-item[title="Notify"] .rail-badge')).toBe(0);
  });

  it('with Unread only set, Read removes the row at once; clearing the box brings it back', async () => {
    const page = await openNotifications();
    await page.click(unreadOnly);
    expect((await rows(page)).map((r) => r.text.slice(0, 14))).toEqual(['Low disk space', 'Support sessio']);
    await page.click(byText('.tab-body .panel button', 'Read'));
    await page.waitFor(byText(count, '1 unread of 4'));
    expect((await rows(page)).map((r) => r.text.slice(0, 14))).toEqual(['Support sessio']);
    await page.click(unreadOnly);
    await page.waitFor(() => document.querySelectorAll('.tab-body .panel [role="listitem"]').length === 4);
    expect((await rows(page)).map((r) => r.button)).toEqual(['Unread', 'Read', 'Unread', 'Unread']);
  });

  it('Unread on a read notification enables Mark all read again', async () => {
    const page = await openNotifications();
    await page.click(markAll);
    await page.waitFor(byText(count, '0 unread of 4'));
    await page.click(byText('.tab-body .panel button', 'Unread'));
    await page.waitFor(byText(count, '1 unread of 4'));
    expect(await disabled(page)).toBe(false);
  });

  it('keeps the read marks when reopened and after a reload', async () => {
    const page = await openNotifications();
    await page.click(markAll);
    await page.waitFor(byText(count, '0 unread of 4'));
    await page.click('.rail-item[title="Options"]');
    await page.waitFor(byText('h2.tab-title', 'Options'));
    await page.click('.rail-item[title="Notify"]');
    await page.waitFor(byText(count, '0 unread of 4'));
    await page.reload();
    await page.waitFor(byText(count, '0 unread of 4'));
  });
});
