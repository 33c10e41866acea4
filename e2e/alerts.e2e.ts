// e2e-targets: chromium shell
import { describe, expect, it } from 'vitest';
import { byText, e2eTarget, useConsole, type ConsolePage, type OpenOptions } from './harness';

const ruleRows = '.tab-body [role="table"][aria-label="Alert rules"] .grid-body .grid-row';
const count = '.tab-body .toolbar [role="status"]';
const banner = '.tab-body .error-banner';
const offlineNote = byText('.tab-body .toolbar .muted', '(offline seed — server unreachable)');
const dialog = '[role="dialog"]';
const node = (name: string): ReturnType<typeof byText> => byText('.tab-body .tree-node', name, false);
const button = (label: string): ReturnType<typeof byText> => byText('.tab-body button', label);

const h = useConsole();

async function openAlerts(options: OpenOptions = {}): Promise<ConsolePage> {
  const page = await h.open(options);
  await page.click('.rail-item[title="Alerts"]');
  await page.waitFor(byText('h2.tab-title', 'Alerts'));
  await page.waitFor(button('Refresh'));
  return page;
}

/** Each rule row: its cells' texts (the status cell as its mark's tooltip) and whether it is drawn faded. */
function rules(page: ConsolePage): Promise<string[]> {
  return page.evaluate(
    (css) =>
      Array.from(document.querySelectorAll(css)).map((tr) => {
        const cells = Array.from(tr.querySelectorAll('.grid-td'));
        const status = cells[0]?.querySelector('.si')?.getAttribute('title') ?? '';
        const texts = cells.slice(1).map((td) => td.textContent ?? '');
        const faded = getComputedStyle(tr).color !== getComputedStyle(document.body).color;
        return [status, ...texts, faded ? 'faded' : 'full'].join(' | ');
      }),
    ruleRows,
  );
}

describe('Alerts view', () => {
  it('lists the server rules, without banner or offline note', async () => {
    const page = await openAlerts();
    if (e2eTarget === 'shell') {
      // The shell answers GET /alert-rules with the console document: no server answered.
      await expect.poll(() => page.text(count)).toBe('3 rules in Monitoring Alerts');
      expect((await rules(page)).map((r) => r.split(' | ')[1])).toEqual([
        'Low disk space',
        'Sustained memory pressure',
        'CPU saturation',
      ]);
      expect(await page.text(banner)).toBe('No server answered GET /alert-rules (the answer was a page, not JSON)');
      expect(await page.count(offlineNote)).toBe(1);
    } else {
      await expect.poll(() => page.text(count)).toBe('4 rules in Monitoring Alerts');
      expect(await rules(page)).toEqual([
        'Active | CPU temperature high | hw.cpu_temp_c | AND | > 85 | back to 75 | 0 | secops | full',
        'Active | Reboot overdue | os.uptime_h | AND | ≥ 720 | back to 720 ⚠ no hysteresis | 0 | none | full',
        'Active | Gateway unreachable | net.tcp_port_up | OR | < 1 | back to 1 ⚠ no hysteresis | 0 | splunk-prodnoc-pager | full',
        'Inactive | Swap usage high | mem.swap_pct | OR | ≥ 60 | back to 40 | 0 | none | faded',
      ]);
      expect(await page.count(banner)).toBe(0);
      expect(await page.count(offlineNote)).toBe(0);
    }
  });

  it.skipIf(e2eTarget === 'shell')(
    'shows a refused load with its status and no rules in place of the answer',
    async () => {
      await h.standIn.fail({ method: 'GET', path: '/alert-rules', status: 503, body: { error: 'maintenance' } });
      const page = await openAlerts();
      expect(await page.text(banner)).toBe('GET /alert-rules 503: maintenance');
      expect(await page.count(offlineNote)).toBe(0);
      expect(await page.text(count)).toBe('0 rules in Monitoring Alerts');
    },
  );

  it.skipIf(e2eTarget === 'shell')(
    'falls back to the demo rules when no server answers, until a good Refresh',
    async () => {
      await h.standIn.fail({ method: 'GET', path: '/alert-rules', drop: true, times: 1 });
      const page = await openAlerts();
      expect(await page.text(banner)).toMatch(/^No server answered GET \/alert-rules \(.+\)$/);
      expect(await page.count(offlineNote)).toBe(1);
      expect(await page.text(count)).toBe('3 rules in Monitoring Alerts');
      await page.click(node('Servers'));
      expect((await rules(page)).map((r) => r.split(' | ')[1])).toEqual([
        'Sustained memory pressure',
        'CPU saturation',
      ]);
      await page.click(node('Server Event Alerts'));
      expect(await page.count('.tab-body .tags .tag')).toBe(16);
      expect(await page.text(count)).toBe('0 rules in Server Event Alerts');

      await page.click(node('Monitoring Alerts'));
      await page.click(button('Refresh'));
      await expect.poll(() => page.text(count)).toBe('4 rules in Monitoring Alerts');
      expect(await page.count(banner)).toBe(0);
      expect(await page.count(offlineNote)).toBe(0);
    },
  );

  it('saves a new rule from the editor; it is listed under Monitoring Alerts only', async () => {
    const page = await openAlerts();
    // In the shell no server answers: the demo rules, and the rule is kept locally.
    const before = e2eTarget === 'shell' ? 3 : 4;
    await expect.poll(() => page.text(count)).toBe(`${before} rules in Monitoring Alerts`);
    await page.click(byText('.tab-body button', 'New rule', false));
    await page.waitFor(byText(`${dialog} h3`, 'Threshold rule builder'));
    await page.fill(`${dialog} input[type="text"]`, 'Disk nearly full');
    await page.click(`${dialog} input[type="checkbox"]`); // Create Pair off
    await page.click(byText(`${dialog} button`, 'Save rule'));
    await page.waitFor(dialog, { state: 'detached' });
    await expect.poll(() => page.text(count)).toBe(`${before + 1} rules in Monitoring Alerts`);
    const name = e2eTarget === 'shell' ? 'Disk nearly fullKept on this device' : 'Disk nearly full';
    expect((await rules(page)).at(-1)).toBe(
      `Active | ${name} | cpu.used_pct | AND | > 95 | back to 95 ⚠ no hysteresis | 0 | custom-webhook | full`,
    );
    await page.click(node('Servers'));
    expect((await rules(page)).map((r) => r.split(' | ')[1])).not.toContain(name);

    if (e2eTarget === 'chromium') {
      const posted = await h.standIn.requests({ method: 'POST', path: '/alert-rules' });
      expect(posted).toHaveLength(1);
      expect(posted[0].json).toEqual({
        name: 'Disk nearly full',
        metric: 'cpu.used_pct',
        comparator: 'gt',
        group: 'AND',
        trigger_threshold: 95,
        clear_threshold: 95,
        enabled: true,
        hold_minutes: 5,
        conditions: [
          { category: 'Machine Resources', metric: 'cpu.used_pct', comparator: 'gt', trigger: 95, clear: 70 },
        ],
        actions: ['Send to Web Site (webhook)'],
        webhook: { url: 'https://siem.rookvale.example/ingest', format: 'JSON' },
        webhook_sinks: ['custom-webhook'],
      });
    }
    // Stored by the server, or kept locally: a reload keeps it either way.
    await page.click(node('Monitoring Alerts'));
    await page.click(button('Refresh'));
    await page.waitFor(button('Refresh'));
    await expect.poll(() => page.text(count)).toBe(`${before + 1} rules in Monitoring Alerts`);
  });

  it.skipIf(e2eTarget === 'shell')(
    'keeps the editor open on a refused save, with the refusal inside it, and adds nothing',
    async () => {
      await h.standIn.fail({ method: 'POST', path: '/alert-rules', status: 500, body: { error: 'disk full' } });
      const page = await openAlerts();
      await expect.poll(() => page.text(count)).toBe('4 rules in Monitoring Alerts');
      await page.click(byText('.tab-body button', 'New rule', false));
      await page.fill(`${dialog} input[type="text"]`, 'Disk nearly full');
      await page.click(byText(`${dialog} button`, 'Save rule'));
      expect(await page.text(`${dialog} .error-banner`)).toBe('POST /alert-rules 500: disk full');
      expect(
        await page.evaluate(
          (css) => (document.querySelector(css) as HTMLInputElement).value,
          `${dialog} input[type="text"]`,
        ),
      ).toBe('Disk nearly full');
      expect(await page.text(count)).toBe('4 rules in Monitoring Alerts');
      await h.standIn.clearFailures();
      await page.click(byText(`${dialog} button`, 'Save rule'));
      await page.waitFor(dialog, { state: 'detached' });
      expect(await page.text(count)).toBe('5 rules in Monitoring Alerts');
    },
  );

  // In the desktop program no server ever answers: every rule saved there is kept on the device.
  it('keeps a rule on this device when no server answers its save, through a switch and a reload', async () => {
    if (e2eTarget === 'chromium') await h.standIn.fail({ method: 'POST', path: '/alert-rules', drop: true });
    const page = await openAlerts();
    const before = e2eTarget === 'shell' ? 3 : 4;
    const listed = `${before + 1} rules in Monitoring Alerts`;
    await expect.poll(() => page.text(count)).toBe(`${before} rules in Monitoring Alerts`);
    await page.click(byText('.tab-body button', 'New rule', false));
    await page.click(byText(`${dialog} button`, 'Save rule'));
    await page.waitFor(dialog, { state: 'detached' });
    expect(await page.text(count)).toBe(listed);
    expect(await page.texts('.tab-body .grid-td .provenance.kept')).toEqual(['Kept on this device']);
    expect(await page.text(node('Monitoring Alerts'))).toBe(`Monitoring Alerts${before + 1}`);
    if (e2eTarget === 'chromium') expect(await page.count(banner)).toBe(0);
    await page.click(button('Refresh'));
    await page.waitFor(button('Refresh'));
    await expect.poll(() => page.text(count)).toBe(listed);
    await page.click('.rail-item[title="History"]');
    await page.click('.rail-item[title="Alerts"]');
    await expect.poll(() => page.text(count)).toBe(listed);
    await page.reload();
    await page.waitFor(button('Refresh'));
    await expect.poll(() => page.text(count)).toBe(listed);
    expect(await page.texts('.tab-body .grid-td .provenance.kept')).toEqual(['Kept on this device']);
  });

  it('"Create group" shows the message "New alert group" and changes nothing', async () => {
    const page = await openAlerts();
    await page.click('.tab-body button[title="Create group"]');
    expect(await page.acceptDialog()).toBe('New alert group');
    expect(await page.count('.tab-body .tree-node')).toBe(5);
    expect(await page.attribute(node('Monitoring Alerts'), 'aria-current')).toBe('true');
  });

  it.skipIf(e2eTarget === 'shell')('keeps rows within the smallest window, however long their texts', async () => {
    const long = (seed: string): string => seed.repeat(40);
    await h.standIn.fail({
      method: 'GET',
      path: '/alert-rules',
      body: {
        rules: [
          {
            id: 'ar-long',
            name: long('name'),
            metric: long('metric.'),
            group: long('GROUP'),
            comparator: long('cmp'),
            trigger_threshold: 1e300,
            clear_threshold: 1,
            enabled: true,
            webhook_sinks: [long('sink'), long('other')],
          },
        ],
      },
    });
    const page = await openAlerts({ viewport: { width: 1024, height: 640 } });
    await expect.poll(() => page.text(count)).toBe('1 rule in Monitoring Alerts');
    // Nothing in the table ends beyond the window, nor beyond the table itself.
    const overflow = await page.evaluate((css) => {
      const table = document.querySelector(css)!.getBoundingClientRect();
      const rights = Array.from(document.querySelectorAll(`${css} .grid-td *`)).map(
        (e) => e.getBoundingClientRect().right,
      );
      return { table: table.right, widest: Math.max(...rights), window: window.innerWidth };
    }, '.tab-body [role="table"][aria-label="Alert rules"]');
    expect(overflow.table).toBeLessThanOrEqual(overflow.window);
    expect(overflow.widest).toBeLessThanOrEqual(overflow.table);
  });
});
