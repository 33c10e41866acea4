// e2e-targets: chromium shell
import { describe, expect, it } from 'vitest';
import { byText, e2eTarget, useConsole, type Agent, type ConsolePage } from './harness';

const table = '.tab-body [role="table"][aria-label="Endpoints"]';
const selectAll = `${table} .grid-head input[aria-label="Select all"]`;
const tally = '.tab-body p[role="status"]';
const banner = '.tab-body .error-banner';
const runButton = byText('.tab-body .toolbar button', 'Run on', false);
const countCss = '.tab-body .toolbar .muted';
const confirmRun = byText('[role="dialog"] button', 'Run');
const results = '.tab-body [role="group"][aria-label="Results"]';

async function openToolboxes(): Promise<ConsolePage> {
  const page = await h.open();
  await page.click('.rail-item[title="Toolboxes"]');
  await page.waitFor(byText('.tab-body .toolbar button', 'Refresh'));
  return page;
}

/** Each row's machine id and run status cell, in list order. */
function runCells(page: ConsolePage): Promise<[string, string][]> {
  return page.evaluate(
    (css) =>
      Array.from(document.querySelectorAll(`${css} .grid-body .grid-row[data-row]`)).map((tr): [string, string] => {
        const cells = tr.querySelectorAll('.grid-td');
        return [cells[2].textContent ?? '', cells[5].textContent ?? ''];
      }),
    table,
  );
}

const runDisabled = (page: ConsolePage): Promise<boolean> =>
  page.evaluate(() =>
    Array.from(document.querySelectorAll<HTMLButtonElement>('.tab-body .toolbar button')).some(
      (b) => b.textContent?.startsWith('Run on') && b.disabled,
    ),
  );

const agent = (machine_id: string, hostname: string, status = 'online'): Agent => ({
  machine_id,
  hostname,
  tags: ['lab'],
  version: '0.1.1',
  status,
});

const offlineNote = byText('.tab-body .toolbar .muted', '(offline seed — server unreachable)');

const h = useConsole();

describe('Toolboxes view', () => {
  it('lists the endpoints with Run disabled until one is ticked', async () => {
    const page = await openToolboxes();
    if (e2eTarget === 'shell') {
      // The shell answers GET /agents with the console document: no server answered.
      await page.waitFor(byText(countCss, '0 of 4 selected'));
      expect(await page.text(banner)).toBe('No server answered GET /agents (the answer was a page, not JSON)');
      expect(await page.isVisible(offlineNote)).toBe(true);
      expect(await runDisabled(page)).toBe(true);
      return;
    }
    await page.waitFor(byText(countCss, '0 of 12 selected'));
    expect(await runDisabled(page)).toBe(true);
    await page.click(`${table} input[aria-label="Select hr-ws-101"]`);
    expect(await page.text(runButton)).toBe('Run on 1 selected endpoint');
    expect(await runDisabled(page)).toBe(false);
  });

  it.skipIf(e2eTarget === 'shell')(
    'runs Disk Cleanup on the four demo endpoints without a server, with the stub results',
    async () => {
      await h.standIn.fail([
        { method: 'GET', path: '/agents', drop: true },
        { method: 'POST', path: '/agents/*/scripts', drop: true },
      ]);
      const page = await openToolboxes();
      expect(await page.text(banner)).toMatch(/^No server answered GET \/agents \(.+\)$/);
      await page.waitFor(offlineNote);
      await page.click(selectAll);
      await page.click(runButton);
      expect(await page.text('[role="dialog"] p')).toBe('1 of 4 is offline: sales-ws-088');
      await page.click(confirmRun);
      await page.waitFor(byText(tally, 'Dispatched to 4 endpoints — 1 ok, 3 failed, 0 in flight.'));
      expect(await runCells(page)).toEqual([
        ['m-ws-014', 'ok [0]Disk Cleanup: completed (mocked — §4 engine not wired).'],
        ['m-srv-002', 'failed [1602]Disk Cleanup: reboot required to finish.'],
        ['m-vdi-221', 'failed [2]Disk Cleanup: endpoint disconnected mid-run.'],
        ['m-ws-088', 'failed [2]Disk Cleanup: endpoint disconnected mid-run.'],
      ]);
      expect(await page.count(banner)).toBe(0);
      expect((await h.standIn.requests({ method: 'POST' })).length).toBe(4);
    },
  );

  it.skipIf(e2eTarget === 'shell')('runs on the server: answers, a non-zero status and refused endpoints', async () => {
    await h.standIn.fail({ method: 'POST', path: '/agents/m-srv-010/scripts', body: { return_status: 1603 } });
    const page = await openToolboxes();
    await page.waitFor(byText(countCss, '0 of 12 selected'));
    await page.click(byText('.tab-body .toggle-group button', 'Security'));
    await page.click(selectAll);
    await page.click(runButton);
    expect(await page.text('[role="dialog"] p')).toMatch(/^2 of 12 are offline: /);
    await page.click(confirmRun);
    await page.waitFor(byText(tally, '0 in flight.', false));
    const cells = Object.fromEntries(await runCells(page));
    expect(cells['m-ws-101']).toBe('ok [0]1 step finished on hr-ws-101 (POST:log_file).');
    expect(cells['m-srv-010']).toBe('failed [1603]completed');
    // Offline endpoints answer 409: a refusal, shown with its status and the server's message.
    expect(cells['m-ws-134']).toBe('failed [409]endpoint finance-ws-134 is offline');
    expect(cells['m-lt-219']).toBe('failed [409]endpoint field-lt-219 is offline');
    expect(await page.text(tally)).toBe('Dispatched to 12 endpoints — 9 ok, 3 failed, 0 in flight.');
    const [first] = await h.standIn.requests({ method: 'POST', path: '/agents/m-ws-101/scripts' });
    expect(first.body).toBe(
      '{"script":"MpCmdRun.exe -Scan -ScanType 1","entities":[],"phase_hints":["POST:log_file"]}',
    );
    expect(first.headers['content-type']).toBe('application/json');
  });

  it.skipIf(e2eTarget === 'shell')('escapes ids with "/" and blanks as one path segment', async () => {
    await h.standIn.setAgents({
      agents: [agent('lab/ws 7', 'lab-ws-7'), agent('a b', 'spaced'), agent('', 'nameless')],
    });
    const page = await openToolboxes();
    await page.waitFor(byText(countCss, '0 of 3 selected'));
    await page.click(selectAll);
    expect(await page.text(runButton)).toBe('Run on 2 selected endpoints');
    await page.click(runButton);
    await page.waitFor(byText(tally, 'Dispatched to 2 endpoints — 2 ok, 0 failed, 0 in flight.'));
    const paths = (await h.standIn.requests({ method: 'POST' })).map((r) => r.path).sort();
    expect(paths).toEqual(['/agents/a%20b/scripts', '/agents/lab%2Fws%207/scripts']);
    expect(await runCells(page)).toEqual([
      ['lab/ws 7', 'ok [0]2 steps finished on lab-ws-7 (PRE:disk_usage, POST:log_file).'],
      ['a b', 'ok [0]2 steps finished on spaced (PRE:disk_usage, POST:log_file).'],
      ['', '—'],
    ]);
  });

  it.skipIf(e2eTarget === 'shell')(
    "keeps each row's check box and run status in the smallest window, however long its texts",
    async () => {
      const unbroken = (seed: string): string => seed.repeat(256).slice(0, 256);
      await h.standIn.setAgents({
        agents: ['a', 'b'].map((x) => ({
          machine_id: unbroken(`m${x}`),
          hostname: unbroken(`host${x}`),
          tags: [unbroken('tag')],
          version: '1',
          status: unbroken('online'),
        })),
      });
      const page = await h.open({ viewport: { width: 1024, height: 640 } });
      await page.click('.rail-item[title="Toolboxes"]');
      await page.waitFor(byText(countCss, '0 of 2 selected'));
      await page.click(selectAll);
      await page.click(runButton);
      await page.waitFor(byText(tally, '0 in flight.', false));
      const outside = await page.evaluate((css) => {
        const cells = Array.from(
          document.querySelectorAll<HTMLElement>(
            `${css} .grid-body .grid-row[data-row] input, ${css} .grid-body .grid-row[data-row] .grid-td:last-child`,
          ),
        );
        return {
          seen: cells.length,
          outside: cells.filter((c) => c.getBoundingClientRect().right > window.innerWidth).length,
          pageWidth: document.documentElement.scrollWidth,
        };
      }, table);
      expect(outside).toEqual({ seen: 4, outside: 0, pageWidth: 1024 });
    },
  );

  it.skipIf(e2eTarget === 'shell')(
    'goes on while another section is shown; the rows, results and tally are there on return',
    async () => {
      await h.standIn.setAgents({ count: 48 });
      await h.standIn.fail({
        method: 'POST',
        path: '/agents/*/scripts',
        delayMs: 1500,
        body: { summary: 'Disk cleaned' },
      });
      const page = await openToolboxes();
      await page.waitFor(byText(countCss, '0 of 48 selected'));
      await page.click(selectAll);
      await page.click(runButton);
      await page.click(confirmRun);
      await page.waitFor(byText('.tab-body .toolbar .muted', ' of 48 · 0 failed', false));
      await page.click('.rail-item[title="History"]');
      await page.waitFor('.tab-body [role="table"][aria-label="Sessions"]');
      await expect
        .poll(async () => (await h.standIn.requests({ method: 'POST' })).length, { timeout: 30_000 })
        .toBeGreaterThan(12);
      await page.click('.rail-item[title="Toolboxes"]');
      await page.waitFor(byText(tally, 'Dispatched to 48 endpoints', false));
      await page.waitFor(byText(tally, '48 ok, 0 failed, 0 in flight.', false), { timeout: 30_000 });
      expect(await page.text(results)).toMatch(/^48 ok · Disk cleaned/);
      expect((await runCells(page)).every(([, cell]) => cell === 'ok [0]Disk cleaned')).toBe(true);
      expect((await h.standIn.requests({ method: 'POST' })).length).toBe(48);
    },
  );

  it.skipIf(e2eTarget === 'shell')('cancel sends nothing more and shows what was in flight', async () => {
    await h.standIn.setAgents({ count: 200 });
    await h.standIn.fail({ method: 'POST', path: '/agents/*/scripts', delayMs: 1000, body: { summary: 'done' } });
    const page = await openToolboxes();
    await page.waitFor(byText(countCss, '0 of 200 selected'));
    await page.click(selectAll);
    await page.click(runButton);
    await page.click(confirmRun);
    await page.click(byText('.tab-body .toolbar button', 'Cancel run'));
    await page.waitFor(byText(tally, ' 0 in flight.', false), { timeout: 15_000 });
    const sent = (await h.standIn.requests({ method: 'POST' })).length;
    expect(sent).toBeLessThan(200);
    expect(await page.text(tally)).toBe(
      `Dispatched to ${sent} endpoints — ${sent} ok, 0 failed, 0 in flight. ${200 - sent} not sent: cancelled.`,
    );
    await new Promise((r) => setTimeout(r, 1500));
    expect((await h.standIn.requests({ method: 'POST' })).length).toBe(sent);
  });

  it.skipIf(e2eTarget === 'shell')('exports the results of a run: every endpoint of it, in run order', async () => {
    const page = await openToolboxes();
    await page.waitFor(byText(countCss, '0 of 12 selected'));
    await page.click(`${table} input[aria-label="Select hr-ws-101"]`);
    await page.click(`${table} input[aria-label="Select file-srv-010"]`);
    await page.click(runButton);
    await page.waitFor(byText(tally, '0 in flight.', false));
    const file = await page.download(() => page.click(byText(`${results} button`, 'Export CSV')));
    expect(file.name).toMatch(/^toolbox-run\.csv$/);
    const lines = file.text.split('\r\n');
    expect(lines[0]).toBe('\uFEFFMachine,Machine ID,Run status,Code,Summary');
    expect(lines.slice(1).map((l) => l.split(',').slice(0, 4))).toEqual([
      ['hr-ws-101', 'm-ws-101', 'ok', '0'],
      ['file-srv-010', 'm-srv-010', 'ok', '0'],
      [''],
    ]);
  });

  it.runIf(e2eTarget === 'shell')('saves the results of a run where the save dialog says', async () => {
    const page = await h.open({ downloads: true });
    await page.click('.rail-item[title="Toolboxes"]');
    await page.waitFor(byText(countCss, '0 of 4 selected'));
    await page.click(selectAll);
    await page.click(runButton);
    await page.click(confirmRun);
    await page.waitFor(byText(tally, 'Dispatched to 4 endpoints — 1 ok, 3 failed, 0 in flight.'));
    const file = await page.download(() => page.click(byText(`${results} button`, 'Export CSV')));
    expect(file).toEqual({
      name: 'toolbox-run.csv',
      text:
        '\uFEFFMachine,Machine ID,Run status,Code,Summary\r\n' +
        'acct-ws-014,m-ws-014,ok,0,Disk Cleanup: completed (mocked — §4 engine not wired).\r\n' +
        'dc-srv-002,m-srv-002,failed,1602,Disk Cleanup: reboot required to finish.\r\n' +
        'vdi-pool-221,m-vdi-221,failed,2,Disk Cleanup: endpoint disconnected mid-run.\r\n' +
        'sales-ws-088,m-ws-088,failed,2,Disk Cleanup: endpoint disconnected mid-run.\r\n',
    });
  });
});
