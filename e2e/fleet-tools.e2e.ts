// e2e-targets: chromium shell
import { describe, expect, it } from 'vitest';
import { byText, e2eTarget, useConsole, type ConsolePage, type Locator } from './harness';

// Ticking many endpoints in Access and acting on them, the search that understands fields,
// saved views and chosen columns, the command palette.

const rows = '.tab-body [role="table"][aria-label="Endpoints"] .grid-body .grid-row[data-row]';
const countText = '.tab-body .toolbar [role="status"]';
const ticked = '.tab-body .selection-count';
const searchBox = '.tab-body input[type="search"]';
const bar = (label: string): Locator => byText('.tab-body .selection-bar button', label);
const title = '.tab-body .tab-title';

const h = useConsole();

async function openAccess(): Promise<ConsolePage> {
  const page = await h.open();
  await page.waitFor(byText('.tab-body .toolbar button', 'Refresh'));
  return page;
}

describe.skipIf(e2eTarget === 'shell')('acting on many endpoints', () => {
  it('ticks with Space and Ctrl+A, keeps the ticks through the search, and hands them to Toolboxes and Ossia', async () => {
    const page = await openAccess();
    await expect.poll(() => page.text(countText)).toBe('12 endpoints');
    await page.press(' ', `${rows}:nth-child(1)`);
    expect(await page.text(ticked)).toBe('1 selected · 0 offline');
    await page.press('Control+a', `${rows}:nth-child(1)`);
    expect(await page.text(ticked)).toBe('12 selected · 2 offline');
    await page.fill(searchBox, 'status:offline');
    await expect.poll(() => page.text(countText)).toBe('2 endpoints');
    expect(await page.text(ticked)).toBe('12 selected · 2 offline · 10 not shown');

    await page.click(bar('Copy hostnames'));
    await expect.poll(() => page.clipboardText()).toContain('backup-srv-030\ndb-srv-011\n');
    expect((await page.clipboardText()).split('\n')).toHaveLength(12);

    await page.click(bar('Run a tool'));
    await expect.poll(() => page.text(title)).toBe('Toolboxes');
    await expect.poll(() => page.texts('.tab-body .toolbar .muted')).toContain('12 of 12 selected');

    await page.click('.rail [data-section="access"]');
    await expect.poll(() => page.text(ticked)).toBe('12 selected · 2 offline');
    await page.click(bar('Ask Ossia'));
    await expect.poll(() => page.text(title)).toBe('Ossia');
    expect(await page.texts('.tab-body .ossia-scope p.muted')).toContain('12 endpoints in scope');
  });

  it('exports the ticked endpoints as CSV, in the shown order and columns; Escape clears', async () => {
    const page = await openAccess();
    await expect.poll(() => page.text(countText)).toBe('12 endpoints');
    await page.click(`${rows}:nth-child(2) input[type="checkbox"]`);
    await page.click(`${rows}:nth-child(1) input[type="checkbox"]`);
    const file = await page.download(() => page.click(byText('.tab-body .selection-bar button', 'Export CSV')));
    expect(file.name).toBe('endpoints-selected.csv');
    expect(file.text.replace(/^\uFEFF/, '').split('\r\n')).toEqual([
      'Machine,Status,User,IP,CPU,Mem,Machine ID',
      'backup-srv-030,idle,—,—,0%,0%,m-srv-030',
      'db-srv-011,idle,—,—,0%,0%,m-srv-011',
      '',
    ]);
    await page.press('Escape', `${rows}:nth-child(1)`);
    expect(await page.text(ticked)).toBe('');
  });
});

describe('saved views and columns', () => {
  it('keeps a saved view and the chosen columns across a restart', async () => {
    const page = await openAccess();
    await page.fill(searchBox, 'status:offline');
    await page.click(byText('.tab-body .tree button', 'Save view', false));
    await page.fill('.tab-body .tree-form input', 'Offline ones');
    await page.press('Enter', '.tab-body .tree-form input');
    const view = byText('.tab-body .saved-view .tree-node', 'Offline ones', false);
    await page.waitFor(view);
    // Its live count, of every endpoint loaded.
    expect(await page.text('.tab-body .saved-view .count-badge')).toBe(e2eTarget === 'shell' ? '1' : '2');
    await page.click(byText('.tab-body summary', 'Columns'));
    await page.click(byText('.tab-body .column-list label', 'User'));
    await page.click('.tab-body .column-list button[aria-label="Move Machine down"]');
    const headers = (): Promise<string[]> =>
      page.texts('.tab-body [role="table"][aria-label="Endpoints"] .grid-head .grid-th');
    await expect.poll(headers).toEqual(['', 'Status', 'Machine ▲', 'IP', 'CPU', 'Mem', 'Machine ID', 'Actions']);

    await page.restart();
    await page.waitFor(byText('.tab-body .toolbar button', 'Refresh'));
    await expect.poll(headers).toEqual(['', 'Status', 'Machine ▲', 'IP', 'CPU', 'Mem', 'Machine ID', 'Actions']);
    await page.click(view);
    await expect.poll(() => page.text(countText)).toBe(e2eTarget === 'shell' ? '1 endpoint' : '2 endpoints');
  });
});

describe('the command palette', () => {
  it('opens with Ctrl+K, finds an endpoint by its machine id and connects to it; Escape closes', async () => {
    const page = await openAccess();
    const shell = e2eTarget === 'shell';
    await page.press('Control+k');
    await page.fill('.palette input', shell ? 'm-srv-002' : 'm-srv-011');
    await expect
      .poll(() => page.text('.palette-list [aria-selected="true"]'))
      .toContain(shell ? 'Connect to dc-srv-002' : 'Connect to db-srv-011');
    await page.press('Enter', '.palette input');
    await page.waitFor('.palette', { state: 'detached' });
    await page.waitFor('.modal-backdrop .modal');

    await page.click(byText('.modal-backdrop button', 'End session', false));
    await page.waitFor('.modal-backdrop', { state: 'detached' });
    await page.press('Control+k');
    await page.fill('.palette input', 'go hist');
    await page.press('ArrowDown', '.palette input');
    await page.press('ArrowUp', '.palette input');
    await page.press('Enter', '.palette input');
    await expect.poll(() => page.text('.tab-body .tab-title')).toBe('History');
    await page.press('Control+k');
    await page.press('Escape', '.palette input');
    await page.waitFor('.palette', { state: 'detached' });
  });
});

describe('the field search', () => {
  it('narrows by fields, negation and numbers, beside plain text', async () => {
    const page = await openAccess();
    const shell = e2eTarget === 'shell';
    await expect.poll(() => page.text(countText)).toBe(shell ? '4 endpoints' : '12 endpoints');
    await page.fill(searchBox, 'tag:server -status:idle');
    await expect.poll(() => page.text(countText)).toBe('1 endpoint');
    await page.fill(searchBox, 'sessions>0 srv');
    await expect.poll(() => page.text(countText)).toBe(shell ? '1 endpoint' : '0 endpoints');
  });

  it('completes keys and values, with the number of endpoints that have each', async () => {
    const page = await openAccess();
    const shell = e2eTarget === 'shell';
    await expect.poll(() => page.text(countText)).toBe(shell ? '4 endpoints' : '12 endpoints');
    const options = (): Promise<string[]> =>
      page.evaluate(() =>
        Array.from(document.querySelectorAll('.tab-body datalist option'), (o) => o.getAttribute('label') ?? ''),
      );
    await page.fill(searchBox, 'ta');
    await expect.poll(options).toEqual(['tag:']);
    await page.fill(searchBox, 'tag:s');
    // Most frequent first.
    await expect.poll(options).toEqual(shell ? ['server · 1', 'sales · 1'] : ['server · 3', 'support · 1']);
  });
});
