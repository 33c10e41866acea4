// e2e-targets: chromium shell
import { describe, expect, it } from 'vitest';
import { byText, e2eTarget, useConsole, type ConsolePage, type OpenOptions } from './harness';

const sessions = '.tab-body [role="table"][aria-label="Sessions"]';
const sessionRows = `${sessions} .grid-body .grid-row`;
const count = '.tab-body .toolbar [role="status"]';
const days = '.tab-body .toolbar label.check .muted';
const slider = '.tab-body input[type="range"]';
const search = '.tab-body input[type="search"]';
const detailHeading = '.history-layout > div:last-child .panel h3';
const kind = (label: string): ReturnType<typeof byText> => byText('.tab-body .toggle-group button', label);
/** A clock a day after the newest demo session, so that all four are within 30 days. */
const demoClock = '2026-09-11T12:00:00Z';

const h = useConsole();

async function openHistory(options: OpenOptions = {}): Promise<ConsolePage> {
  const page = await h.open(options);
  await page.click('.rail-item[title="History"]');
  await page.waitFor(byText('h2.tab-title', 'History'));
  return page;
}

/** Each listed session as its cells' texts, with a mark for the selected row. */
function listed(page: ConsolePage): Promise<string[]> {
  return page.evaluate(
    (css) =>
      Array.from(document.querySelectorAll(css)).map(
        (tr) =>
          (tr.classList.contains('selected') ? '* ' : '') +
          Array.from(tr.querySelectorAll('[role="cell"]'))
            .map((td) => td.textContent ?? '')
            .join(' | '),
      ),
    // The rows, or the empty-state row in their place.
    `${sessionRows}, ${sessions} .grid-empty`,
  );
}

describe('History view', () => {
  it.skipIf(e2eTarget === 'shell')('lists the demo sessions at a fixed clock and shows sess-1001', async () => {
    const page = await openHistory({ clock: demoClock });
    expect(await listed(page)).toEqual([
      '* 9/10/2026, 2:22:04\u00a0PM | support | acct-ws-014 | 14m | ',
      '9/10/2026, 11:05:41\u00a0AM | access | dc-srv-002 | 32m | ',
      '9/9/2026, 9:00:00\u00a0AM | remote_work | vdi-pool-221 | 7.7h | —',
      '9/8/2026, 4:47:12\u00a0PM | support | sales-ws-088 | 6m | —',
    ]);
    expect(await page.text(count)).toBe('4 sessions');
    expect(await page.text(days)).toBe('Last 30 days');
    expect(await page.text(detailHeading)).toBe('acct-ws-014 — support');
    expect(await page.count('.tab-body .tr-msg')).toBe(4);
    expect(await page.text('.tab-body .status-ok')).toBe('[0]');

    await page.click(byText(`${sessionRows} .grid-td`, 'dc-srv-002'));
    expect(await page.text(detailHeading)).toBe('dc-srv-002 — access');
    expect(await page.text('.tab-body .status-warn')).toBe('[1602]');
    expect(await page.attribute(byText('.tab-body button', 'Queue for Encoding', false), 'disabled')).not.toBeNull();
  });

  it.skipIf(e2eTarget === 'shell')('filters by kind, text and age', async () => {
    const page = await openHistory({ clock: demoClock });
    await page.click(kind('Support'));
    await page.click(kind('Access'));
    expect(await page.attribute(kind('Support'), 'aria-pressed')).toBe('false');
    expect((await listed(page)).map((r) => r.split(' | ')[2])).toEqual(['vdi-pool-221']);
    expect(await page.text(count)).toBe('1 session');
    await page.click(kind('Remote Work'));
    expect(await listed(page)).toEqual(['No sessions match the current filters.']);
    expect(await page.text(count)).toBe('0 sessions');
    // The selection stays shown while the filters hide it.
    expect(await page.text(detailHeading)).toBe('acct-ws-014 — support');

    for (const label of ['Support', 'Access', 'Remote Work']) await page.click(kind(label));
    await page.fill(search, 'spooler');
    expect((await listed(page)).map((r) => r.split(' | ')[2])).toEqual(['acct-ws-014']);
    await page.fill(search, '');

    await page.press('Home', slider);
    expect(await page.text(days)).toBe('Last 1 day');
    expect((await listed(page)).map((r) => r.split(' | ')[2])).toEqual(['acct-ws-014']);
    await page.press('End', slider);
    expect(await page.text(days)).toBe('Last 60 days');
    expect(await page.text(count)).toBe('4 sessions');
  });

  it("on today's clock says the range hides the demo sessions and shows the newest on request", async () => {
    const page = await openHistory();
    await page.press('End', slider);
    expect(await page.text(days)).toBe('Last 60 days');
    // The demo sessions date from September 2026.
    const daysSinceNewest = (Date.now() - Date.parse('2026-09-10T14:22:04Z')) / 86_400_000;
    if (daysSinceNewest > 60) {
      expect(await listed(page)).toEqual(['No sessions in the last 60 days. Show the newest']);
      expect(await page.text(count)).toBe('0 sessions');
      await page.click(byText(`${sessions} .grid-empty button`, 'Show the newest'));
      await expect.poll(() => page.text(count)).not.toBe('0 sessions');
      expect((await listed(page))[0]).toMatch(/^\* .*acct-ws-014/);
      expect(await page.text(days)).toBe(`Last ${Math.ceil(daysSinceNewest)} days`);
    }
    expect(await page.text(detailHeading)).toBe('acct-ws-014 — support');
    expect(await page.text('.tab-body .kv')).toContain('duration14m');
  });
});

describe('History export', () => {
  it.skipIf(e2eTarget === 'shell')('downloads exactly the sessions listed, with the columns shown', async () => {
    const page = await openHistory({ clock: demoClock });
    await page.fill(search, 'W.MARLOW');
    await page.waitFor(byText(count, '2 sessions'));
    const file = await page.download(() => page.click(byText('.tab-body .toolbar button', 'Export CSV')));
    expect(file.name).toBe('sessions.csv');
    expect(file.text).toBe(
      '\uFEFFStarted,Type,Machine,Duration,Rec\r\n' +
        '"9/10/2026, 2:22:04\u00a0PM",support,acct-ws-014,14m,Recorded\r\n' +
        '"9/8/2026, 4:47:12\u00a0PM",support,sales-ws-088,6m,\r\n',
    );
  });
});
