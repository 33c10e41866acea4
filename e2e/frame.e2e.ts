// e2e-targets: chromium shell
import { describe, expect, it } from 'vitest';
import { byText, e2eTarget, useConsole, type ConsolePage } from './harness';

const railItem = (tooltip: string): string => `nav.rail button.rail-item[title="${tooltip}"]`;
const title = 'h2.tab-title';
const railOrder = [
  'Access',
  'Ossia',
  'Support',
  'Present',
  'Alerts',
  'History',
  'Toolboxes',
  'Admin',
  'Notify',
  'Options',
];

async function select(page: ConsolePage, tooltip: string, heading: string): Promise<void> {
  await page.click(railItem(tooltip));
  await page.waitFor(byText(title, heading));
}

describe('console frame', () => {
  const h = useConsole();

  it('shows the rail, the top bar and the Access section on opening', async () => {
    const page = await h.open();
    await page.waitFor(railItem('Access'));
    expect(await page.attribute('nav.rail', 'role')).toBe('tablist');
    expect(await page.attribute('nav.rail', 'aria-label')).toBe('Console sections');
    expect(await page.text('.rail .brand')).toBe('RV');
    expect(await page.attribute('.rail .brand', 'title')).toBe('RookVale');
    const items = await page.evaluate(() =>
      Array.from(document.querySelectorAll('.rail-item')).map((b) => ({
        tooltip: b.getAttribute('title'),
        text: Array.from(b.childNodes)
          .filter((n) => n.nodeType === Node.TEXT_NODE)
          .map((n) => n.textContent)
          .join(''),
        icon: b.querySelector('svg')?.getAttribute('aria-label'),
        current: b.getAttribute('aria-current'),
      })),
    );
    expect(items.map((i) => i.text)).toEqual(railOrder);
    expect(items.map((i) => i.tooltip)).toEqual(railOrder);
    expect(items.map((i) => i.icon)).toEqual([
      'Access',
      'Ossia',
      'Support',
      'Presentation',
      'Alerts',
      'History',
      'Toolboxes',
      'Administration',
      'Notifications',
      'Options',
    ]);
    expect(items.map((i) => i.current)).toEqual(['true', ...Array(9).fill('false')]);
    expect(await page.text(title)).toBe('Access');
    expect(await page.attribute('.tab-body', 'role')).toBe('tabpanel');
    expect(await page.text('.topbar h1')).toBe('RookVale — Technician Console');
    expect(await page.text('.topbar .who')).toBe('signed in as technician');
  });

  it('has badges on Access (the sessions of the endpoints listed) and 2 on Notify only, and draws rail icons at 22 px', async () => {
    const page = await h.open();
    await page.waitFor(byText('.tab-body .toolbar [role="status"]', 'endpoints', false));
    // The stand-in's endpoints have no session counts; the built-in ones of the shell have 4.
    expect(await page.texts('.rail-badge')).toEqual(e2eTarget === 'shell' ? ['4', '2'] : ['2']);
    expect(await page.text(`${railItem('Notify')} .rail-badge`)).toBe('2');
    const sizes = await page.evaluate(() =>
      Array.from(document.querySelectorAll('.rail-item svg')).map((s) => {
        const r = s.getBoundingClientRect();
        return `${r.width}x${r.height}`;
      }),
    );
    expect(sizes).toEqual(Array(10).fill('22x22'));
  });

  it('puts the lower group at the bottom of the rail', async () => {
    const page = await h.open();
    await page.waitFor(railItem('Options'));
    const gap = await page.evaluate(() => {
      const admin = document.querySelector('.rail-item[title="Admin"]')!.getBoundingClientRect();
      const notify = document.querySelector('.rail-item[title="Notify"]')!.getBoundingClientRect();
      const options = document.querySelector('.rail-item[title="Options"]')!.getBoundingClientRect();
      return { between: notify.top - admin.bottom, belowOptions: window.innerHeight - options.bottom };
    });
    expect(gap.between).toBeGreaterThan(100);
    expect(gap.belowOptions).toBeLessThan(20);
  });

  it.each([
    ['Notify', 'Notifications'],
    ['Present', 'Present'],
    ['Admin', 'Admin'],
    ['Options', 'Options'],
  ])('rail item %s opens the section titled %s', async (tooltip, heading) => {
    const page = await h.open();
    await select(page, tooltip, heading);
    expect(await page.attribute(railItem(tooltip), 'aria-current')).toBe('true');
    expect(await page.attribute(railItem('Access'), 'aria-current')).toBe('false');
  });

  it('keeps the view when the selected item is pressed again and rebuilds it after leaving', async () => {
    const page = await h.open();
    await select(page, 'Notify', 'Notifications');
    await page.click(byText('button', 'Mark all read', false));
    await page.waitFor(byText('.toolbar .muted', '0 unread of 4'));
    await page.click(railItem('Notify'));
    expect(await page.text('.toolbar .muted')).toBe('0 unread of 4');
    await select(page, 'Options', 'Options');
    await select(page, 'Notify', 'Notifications');
    // The read marks are the technician's, kept above the view.
    expect(await page.text('.toolbar .muted')).toBe('0 unread of 4');
  });

  it('clears the Notify badge with Mark all read, and keeps it clear after a reload', async () => {
    const page = await h.open();
    await select(page, 'Notify', 'Notifications');
    expect(await page.text(`${railItem('Notify')} .rail-badge`)).toBe('2');
    await page.click(byText('button', 'Mark all read', false));
    await page.waitFor(byText('.toolbar .muted', '0 unread of 4'));
    await page.waitFor(`${railItem('Notify')} .rail-badge`, { state: 'detached' });
    await page.reload();
    await page.waitFor(byText('.toolbar .muted', '0 unread of 4'));
    expect(await page.count(`${railItem('Notify')} .rail-badge`)).toBe(0);
  });

  // The shell's window is always 1440 by 900.
  it.skipIf(e2eTarget === 'shell')('never scrolls as a whole: only the body under the top bar scrolls', async () => {
    const page = await h.open({ viewport: { width: 1024, height: 320 } });
    await select(page, 'Notify', 'Notifications');
    const m = await page.evaluate(() => {
      const body = document.querySelector('.tab-body')!;
      const rail = document.querySelector('.rail')!.getBoundingClientRect();
      return {
        pageScrolls: document.documentElement.scrollHeight > window.innerHeight,
        bodyScrolls: body.scrollHeight > body.clientHeight,
        railWidth: rail.width,
        railHeight: rail.height,
      };
    });
    expect(m).toEqual({ pageScrolls: false, bodyScrolls: true, railWidth: 84, railHeight: 320 });
  });
});

describe.skipIf(e2eTarget === 'shell')('bearer token restored from session storage', () => {
  const h = useConsole();

  async function authHeaders(page: ConsolePage): Promise<(string | undefined)[]> {
    await page.waitFor(railItem('Access'));
    let requests = await h.standIn.requests({ method: 'GET', path: '/agents' });
    for (let i = 0; i < 50 && requests.length === 0; i++) {
      await new Promise((r) => setTimeout(r, 100));
      requests = await h.standIn.requests({ method: 'GET', path: '/agents' });
    }
    expect(requests.length).toBeGreaterThan(0);
    return requests.map((r) => r.headers.authorization as string | undefined);
  }

  it('sends the stored token on every request', async () => {
    const page = await h.open({ sessionStorage: { rookvale_token: 'tok-e2e-1' } });
    expect(await authHeaders(page)).toEqual(['Bearer tok-e2e-1']);
    expect(await page.evaluate(() => sessionStorage.getItem('rookvale_token'))).toBe('tok-e2e-1');
  });

  it.each([
    ['no stored token', {}],
    ['an empty stored token', { sessionStorage: { rookvale_token: '' } }],
    [
      'a session storage that refuses reads',
      { sessionStorage: { rookvale_token: 'tok' }, refuseStorage: { session: 'read' as const } },
    ],
    ['no session storage at all', { refuseStorage: { session: 'missing' as const } }],
  ])('sends no Authorization header with %s', async (_case, options) => {
    const page = await h.open(options);
    expect(await authHeaders(page)).toEqual([undefined]);
    expect(await page.text(title)).toBe('Access');
  });
});
