// e2e-targets: chromium shell
import { describe, expect, it } from 'vitest';
import { byText, e2eTarget, useConsole, type ConsolePage } from './harness';

const banner = '.tab-body .error-banner';
const count = byText('.tab-body .toolbar .muted', 'account', false);
const userRows = '.tab-body [role="table"][aria-label="Technicians"] .grid-body .grid-row';
const tab = (label: string): ReturnType<typeof byText> => byText('.tab-body [role="tab"]', label);

async function openAdmin(): Promise<ConsolePage> {
  const page = await h.open();
  await page.click('.rail-item[title="Admin"]');
  await page.waitFor(tab('Overview / Health'));
  return page;
}

/** Each user row: avatar, name, user name, role and MFA texts. */
function users(page: ConsolePage): Promise<string[][]> {
  return page.evaluate(
    (css) =>
      Array.from(document.querySelectorAll(`${css}`)).map((tr) => [
        tr.querySelector('.avatar')?.textContent ?? '',
        ...Array.from(tr.querySelectorAll('.grid-td')).map((td, i) =>
          i === 0 ? (td.lastChild?.textContent ?? '') : (td.textContent ?? ''),
        ),
      ]),
    userRows,
  );
}

const seedNote = byText('.tab-body .toolbar .muted', '(offline seed — server unreachable)');

const h = useConsole();

describe('Admin view', () => {
  it('lists the technicians from the server', async () => {
    const page = await openAdmin();
    await page.click(tab('Technicians'));
    if (e2eTarget === 'shell') {
      // The shell answers GET /users with the console document: no server answered.
      await expect.poll(() => page.text(count)).toBe('3 accounts');
      expect(await page.count(userRows)).toBe(3);
      expect(await page.text(banner)).toBe('No server answered GET /users (the answer was a page, not JSON)');
      expect(await page.isVisible(seedNote)).toBe(true);
      return;
    }
    await expect.poll(() => page.text(count)).toBe('5 accounts');
    expect(await users(page)).toEqual([
      ['RO', 'Ruth Okafor', 'r.okafor', 'admin', 'MFA enabled'],
      ['TB', 'Tobias Brandt', 't.brandt', 'technician', 'MFA enabled'],
      ['MS', 'Mariana Santos', 'm.santos', 'technician', 'MFA required'],
      ['KI', 'k.ito', 'k.ito', 'technician', 'MFA enabled'],
      ['LN', 'Lena Novak', 'l.novak', 'remote_worker', 'MFA required'],
    ]);
  });

  it.skipIf(e2eTarget === 'shell')(
    'reports a refused load above the Overview, with no users in place of the answer',
    async () => {
      await h.standIn.fail({ method: 'GET', path: '/users', status: 503, body: { error: 'maintenance' }, times: 1 });
      const page = await openAdmin();
      expect(await page.text(banner)).toBe('GET /users 503: maintenance');
      await page.click(tab('Technicians'));
      expect(await page.text(count)).toBe('0 accounts');
      expect(await page.count(seedNote)).toBe(0);
    },
  );

  it.skipIf(e2eTarget === 'shell')(
    'reports a load no server answered above the Overview, shows the demo users until a good Refresh',
    async () => {
      await h.standIn.fail({ method: 'GET', path: '/users', drop: true, times: 1 });
      const page = await openAdmin();
      expect(await page.text(banner)).toMatch(/^No server answered GET \/users \(.+\)$/);
      expect(await page.text('.tab-body .metric-card:last-child .value')).toContain('443✓ 80✓ 3478✗');
      await page.click(tab('Technicians'));
      expect(await page.text(count)).toBe('3 accounts');
      expect(await page.isVisible(seedNote)).toBe(true);
      expect((await users(page)).map((u) => u[4])).toEqual(['MFA enabled', 'MFA enabled', 'MFA required']);
      await page.click(byText('.tab-body .toolbar button', 'Refresh'));
      await expect.poll(() => page.text(count)).toBe('5 accounts');
      expect(await page.count(banner)).toBe(0);
    },
  );

  it('keeps the form fields across sub-tabs; removing all leaves Add field', async () => {
    const page = await openAdmin();
    await page.click(tab('Session Settings'));
    for (let i = 0; i < 3; i++) await page.click('.tab-body .cond-row button[title="Remove"]');
    expect(await page.count('.tab-body .cond-row')).toBe(0);
    await page.click(byText('.tab-body button', 'Add field', false));
    await page.click(tab('Branding'));
    await page.click(tab('Session Settings'));
    expect(
      await page.evaluate(() =>
        Array.from(document.querySelectorAll<HTMLInputElement>('.tab-body .cond-row input')).map((i) => i.value),
      ),
    ).toEqual(['New field']);
  });

  it.skipIf(e2eTarget === 'shell')(
    'keeps the technician table within the smallest window, however long its texts',
    async () => {
      const unbroken = (seed: string): string => seed.repeat(256).slice(0, 256);
      const users = ['a', 'b'].map((x) => ({
        id: x,
        username: unbroken(`user${x}`),
        display_name: unbroken(`Name${x}`),
        role: unbroken('role'),
        mfa_enabled: true,
      }));
      await h.standIn.fail({ method: 'GET', path: '/users', body: { users } });
      const page = await h.open({ viewport: { width: 1024, height: 640 } });
      await page.click('.rail-item[title="Admin"]');
      await page.click(tab('Technicians'));
      await expect.poll(() => page.text(count)).toBe('2 accounts');
      const widths = await page.evaluate(
        (css) => ({
          rightmost: Math.max(
            ...Array.from(document.querySelectorAll(`${css} .grid-td`), (td) =>
              Math.round(td.getBoundingClientRect().right),
            ),
          ),
          window: window.innerWidth,
          page: document.documentElement.scrollWidth,
        }),
        userRows,
      );
      expect(widths.rightmost).toBeLessThanOrEqual(widths.window);
      expect(widths.page).toBe(1024);
    },
  );
});
