// e2e-targets: chromium shell
import { describe, expect, it } from 'vitest';
import { byText, e2eTarget, useConsole, type Agent, type ConsolePage } from './harness';

const rows = '.tab-body [role="table"][aria-label="Endpoints"] .grid-body .grid-row[data-row]';
const hostCells = `${rows} .grid-td:nth-child(2)`;
const countText = '.tab-body .toolbar [role="status"]';
const badges = '.tab-body .tree .tree-node .count-badge';
const banner = '.tab-body .error-banner';
const seedNote = byText('.tab-body .toolbar .muted', '(offline seed — server unreachable)');
const refresh = byText('.tab-body .toolbar button', 'Refresh');
const dialogTitle = '.modal-backdrop .modal h3';
const searchBox = '.tab-body input[type="search"]';
const stubNotice = '.modal-backdrop .modal .stub-notice';
const notJsonBanner = 'No server answered GET /agents (the answer was a page, not JSON)';

/** Opens the console on the Access section and waits until the first load has ended. */
async function openAccess(): Promise<ConsolePage> {
  const page = await h.open();
  await page.waitFor(refresh);
  return page;
}

/** Clicks the Connect button of the row whose hostname is given. */
function connectOn(page: ConsolePage, hostname: string): Promise<void> {
  return page.evaluate((host) => {
    const cell = Array.from(
      document.querySelectorAll('[role="table"][aria-label="Endpoints"] .grid-body .grid-td:nth-child(2)'),
    ).find((td) => td.textContent === host);
    const button = cell?.parentElement?.querySelector('button');
    if (!button) throw new Error(`no row for ${host}`);
    button.click();
  }, hostname);
}

const agent = (machine_id: string, hostname: string, status = 'online'): Agent => ({
  machine_id,
  hostname,
  tags: [],
  version: '0.1.1',
  status,
});

const h = useConsole();

describe('Access view', () => {
  it('lists the server endpoints sorted by machine name, with the group counts', async () => {
    const page = await openAccess();
    if (e2eTarget === 'shell') {
      // The shell answers GET /agents with the console document: no server answered.
      await expect.poll(() => page.text(countText)).toBe('4 endpoints');
      expect(await page.texts(badges)).toEqual(['4', '3', '1', '3']);
      expect(await page.text(banner)).toBe(notJsonBanner);
      expect(await page.isVisible(seedNote)).toBe(true);
      return;
    }
    await expect.poll(() => page.text(countText)).toBe('12 endpoints');
    expect((await page.texts(hostCells)).slice(0, 3)).toEqual(['backup-srv-030', 'db-srv-011', 'design-mac-045']);
    expect(await page.texts(badges)).toEqual(['12', '10', '2', '0']);
    expect(await page.count(banner)).toBe(0);
    expect(await page.count(seedNote)).toBe(0);
  });

  it.skipIf(e2eTarget === 'shell')(
    'shows a refusal of GET /agents with its status and no endpoints, until a good Refresh',
    async () => {
      await h.standIn.fail({ method: 'GET', path: '/agents', status: 503, body: { error: 'maintenance' } });
      const page = await openAccess();
      expect(await page.text(banner)).toBe('GET /agents 503: maintenance');
      expect(await page.count(seedNote)).toBe(0);
      expect(await page.text(countText)).toBe('0 endpoints');

      await h.standIn.clearFailures();
      await page.click(refresh);
      await expect.poll(() => page.text(countText)).toBe('12 endpoints');
      expect(await page.count(banner)).toBe(0);
    },
  );

  it.skipIf(e2eTarget === 'shell')(
    'keeps the endpoints shown when a Refresh is refused, with the time they were loaded beside the banner',
    async () => {
      const page = await openAccess();
      await expect.poll(() => page.text(countText)).toBe('12 endpoints');
      await h.standIn.fail({ method: 'GET', path: '/agents', status: 503, body: { error: 'maintenance' } });
      await page.click(refresh);
      await page.waitFor(banner);
      expect(await page.text(banner)).toBe('GET /agents 503: maintenance');
      // A refusal is drawn as one, not in the calm offline style.
      expect(await page.count(`${banner}.offline`)).toBe(0);
      expect(await page.text(countText)).toBe('12 endpoints');
      expect(await page.count(hostCells)).toBeGreaterThan(0);
      expect(await page.text('.tab-body .toolbar .provenance')).toMatch(/^Shown as loaded at \d{1,2}:\d{2}/);
      expect(await page.count(byText('.tab-body .grid-empty .muted', 'No matching endpoints.'))).toBe(0);
    },
  );

  it.skipIf(e2eTarget === 'shell')(
    'shows the offline seed when no server answers GET /agents, until a good Refresh',
    async () => {
      await h.standIn.fail({ method: 'GET', path: '/agents', drop: true });
      const page = await openAccess();
      expect(await page.text(banner)).toMatch(/^No server answered GET \/agents \(.+\)$/);
      expect(await page.isVisible(seedNote)).toBe(true);
      expect(await page.texts(hostCells)).toEqual(['acct-ws-014', 'dc-srv-002', 'sales-ws-088', 'vdi-pool-221']);
      expect(await page.texts(badges)).toEqual(['4', '3', '1', '3']);

      await h.standIn.clearFailures();
      await page.click(refresh);
      await expect.poll(() => page.text(countText)).toBe('12 endpoints');
      expect(await page.count(banner)).toBe(0);
      expect(await page.count(seedNote)).toBe(0);
    },
  );

  it.skipIf(e2eTarget === 'shell')(
    'counts a page served in place of the answer (a proxy) as no server answering',
    async () => {
      await h.standIn.fail({ method: 'GET', path: '/agents', text: '<!doctype html><title>console</title>' });
      const page = await openAccess();
      expect(await page.text(banner)).toBe(notJsonBanner);
      expect(await page.text(countText)).toBe('4 endpoints');
      expect(await page.isVisible(seedNote)).toBe(true);
    },
  );

  it.skipIf(e2eTarget === 'shell')('shows an empty list as no endpoints, all counts 0, no banner', async () => {
    await h.standIn.setAgents({ agents: [] });
    const page = await openAccess();
    // An empty list blames no filter.
    await page.waitFor(byText('.tab-body .grid-empty .muted', 'No endpoints to show.'));
    expect(await page.text(countText)).toBe('0 endpoints');
    expect(await page.texts(badges)).toEqual(['0', '0', '0', '0']);
    expect(await page.count(`${badges}.zero`)).toBe(4);
    expect(await page.count(banner)).toBe(0);
    expect(await page.count(seedNote)).toBe(0);
  });

  it.skipIf(e2eTarget === 'shell')(
    'shows a hostname holding markup as text, in the row, the tile and the pane',
    async () => {
      const markup = '<img src=x onerror="document.title=\'pwned\'"><b>bold</b>';
      await h.standIn.setAgents({ agents: [agent('m-markup', markup)] });
      const page = await openAccess();
      await expect.poll(() => page.texts(hostCells)).toEqual([markup]);
      await page.click(`${rows} .grid-td:nth-child(2)`);
      expect(await page.text('.tab-body .detail-pane .host')).toBe(markup);
      await page.click('.tab-body .toggle-group button[title="Grid thumbnails"]');
      expect(await page.text('.tab-body .thumb-tile .name')).toBe(markup);
      expect(await page.count('.tab-body img, .tab-body b')).toBe(0);
      expect(await page.title()).toBe('RookVale Technician Console');
    },
  );

  it.skipIf(e2eTarget === 'shell')('keeps showing malformed endpoint records', async () => {
    await h.standIn.fail({
      method: 'GET',
      path: '/agents',
      body: [
        null,
        { machine_id: 'm-a', hostname: 'alpha', tags: null, status: 5 },
        { hostname: 'beta', tags: ['x', null] },
        'junk',
      ],
    });
    const page = await openAccess();
    await expect.poll(() => page.text(countText)).toBe('2 endpoints');
    expect(await page.texts(hostCells)).toEqual(['alpha', 'beta']);
    expect(await page.attribute(`${rows} .status-icons`, 'title')).toBe('idle');
    expect(await page.count(banner)).toBe(0);
  });

  it.skipIf(e2eTarget === 'shell')('opens no window when the server refuses POST /sessions', async () => {
    await h.standIn.fail({ method: 'POST', path: '/sessions', status: 503, body: { error: 'maintenance' } });
    const page = await openAccess();
    await expect.poll(() => page.text(countText)).toBe('12 endpoints');
    await connectOn(page, 'hr-ws-101');
    expect(await page.text(banner)).toBe('POST /sessions 503: maintenance');
    expect(await page.count(dialogTitle)).toBe(0);
    const sent = await h.standIn.requests({ method: 'POST', path: '/sessions' });
    expect(sent.map((r) => r.json)).toEqual([{ machine_id: 'm-ws-101', kind: 'access' }]);
    // Connect does not select the row.
    expect(await page.count('.tab-body .detail-pane')).toBe(0);
  });

  it.skipIf(e2eTarget === 'shell')(
    'opens a stub session that says so when no server answers POST /sessions',
    async () => {
      await h.standIn.fail({ method: 'POST', path: '/sessions', drop: true });
      const page = await openAccess();
      await expect.poll(() => page.text(countText)).toBe('12 endpoints');
      await connectOn(page, 'hr-ws-101');
      expect(await page.text(dialogTitle)).toMatch(/^Remote session — access · stub-m-ws-101-\d+$/);
      expect(await page.text(stubNotice)).toMatch(
        /^Stub session, nothing is connected: No server answered POST \/sessions \(.+\)\. What you do here is only logged\.$/,
      );
      expect(await page.text(banner)).toMatch(/^No server answered POST \/sessions \(.+\) — showing stub handle$/);
    },
  );

  it.skipIf(e2eTarget === 'shell')('opens the server grant without its token ever reaching the page', async () => {
    const page = await openAccess();
    await expect.poll(() => page.text(countText)).toBe('12 endpoints');
    await page.click(byText(hostCells, 'db-srv-011'));
    await page.click(byText('.tab-body .detail-actions button', 'Connect', false));
    expect(await page.text(dialogTitle)).toBe('Remote session — access · sess-2001');
    const html = await page.evaluate(() => document.documentElement.outerHTML);
    expect(html).not.toMatch(/rvst_/);
    expect(await page.count(banner)).toBe(0);
    const sent = await h.standIn.requests({ method: 'POST', path: '/sessions' });
    expect(sent.map((r) => r.json)).toEqual([{ machine_id: 'm-srv-011', kind: 'access' }]);
  });

  it.skipIf(e2eTarget === 'shell')(
    'narrows by search, group and saved filter; the pane outlives the filter',
    async () => {
      const page = await openAccess();
      await expect.poll(() => page.text(countText)).toBe('12 endpoints');
      await page.click(byText(hostCells, 'file-srv-010'));
      await page.fill(searchBox, 'LINUX');
      await expect
        .poll(() => page.texts(hostCells))
        .toEqual(['backup-srv-030', 'db-srv-011', 'store-pos-021', 'vdi-pool-305']);
      await page.click(byText('.tab-body .tree-node', 'Servers', false));
      expect(
        await page.evaluate(() => (document.querySelector('.tab-body input[type="search"]') as HTMLInputElement).value),
      ).toBe('server');
      await expect.poll(() => page.texts(hostCells)).toEqual(['backup-srv-030', 'db-srv-011', 'file-srv-010']);
      await page.click(byText('.tab-body .tree-node', 'Offline', false));
      await page.waitFor(byText('.tab-body .grid-empty .muted', 'No matching endpoints.'));
      expect(await page.text('.tab-body .detail-pane .host')).toBe('file-srv-010');
      expect(await page.texts(badges)).toEqual(['12', '10', '2', '0']);
    },
  );

  it.skipIf(e2eTarget === 'shell')(
    'sorts 10,000 endpoints both ways and draws the rows wherever the list is scrolled',
    async () => {
      await h.standIn.setAgents({ count: 10_000 });
      const answer = await fetch(`${h.standIn.origin}/api/v1/agents`);
      const fleet = ((await answer.json()) as { agents: Agent[] }).agents;
      const page = await openAccess();
      await expect.poll(() => page.text(countText), { timeout: 20_000 }).toBe('10,000 endpoints');
      const collator = new Intl.Collator('en-US', { numeric: true });
      const names = fleet.map((a) => a.hostname).sort(collator.compare);

      expect((await page.texts(hostCells))[0]).toBe(names[0]);
      // The list scrolls in its own region.
      await page.evaluate(() => {
        const list = document.querySelector('.tab-body .list-scroll') as HTMLElement;
        list.scrollTop = list.scrollHeight;
      });
      await expect.poll(async () => (await page.texts(hostCells)).at(-1)).toBe(names.at(-1));

      await page.click(byText('.tab-body .grid-th', 'Machine ▲'));
      await page.evaluate(() => ((document.querySelector('.tab-body .list-scroll') as HTMLElement).scrollTop = 0));
      await expect.poll(async () => (await page.texts(hostCells))[0]).toBe(names.at(-1));

      const query = 'eng-ws-1';
      const expected = fleet.filter((a) => `${a.hostname} ${a.machine_id} ${a.tags.join(' ')} `.includes(query)).length;
      await page.fill(searchBox, query);
      await expect.poll(() => page.text(countText)).toBe(`${expected} endpoints`);
    },
  );
});
