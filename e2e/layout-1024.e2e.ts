// At the window's smallest size (1024 by 640) no field clips its placeholder, no value
// breaks inside a word (a time, an address, a name), and the buttons of one table row
// share one height.

import { describe, expect, it } from 'vitest';
import { e2eTarget, useConsole, type ConsolePage } from './harness';

const railTabs = 'nav.rail .rail-item';

/** What is wrong in the section shown now: clipped placeholders, words broken across lines, tables wider than the window, uneven rows. */
function flaws(page: ConsolePage): Promise<string[]> {
  return page.evaluate(() => {
    const out: string[] = [];
    const ctx = document.createElement('canvas').getContext('2d')!;
    for (const input of document.querySelectorAll<HTMLInputElement>('.tab-body input[placeholder]')) {
      if (!input.offsetParent) continue;
      const style = getComputedStyle(input);
      ctx.font = `${style.fontSize} ${style.fontFamily}`;
      const room = input.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
      if (ctx.measureText(input.placeholder).width > room + 0.5) out.push(`clipped: ${input.placeholder}`);
    }
    // A word drawn on more than one line was broken inside it.
    const walker = document.createTreeWalker(document.querySelector('.tab-body')!, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      for (const word of (node.textContent ?? '').matchAll(/\S+/g)) {
        const range = document.createRange();
        range.setStart(node, word.index);
        range.setEnd(node, word.index + word[0].length);
        const lines = new Set([...range.getClientRects()].filter((r) => r.width > 0).map((r) => Math.round(r.top)));
        if (lines.size > 1) out.push(`broken: ${word[0]}`);
      }
    }
    for (const table of document.querySelectorAll<HTMLElement>('.tab-body [role="table"]')) {
      if (table.getBoundingClientRect().right > innerWidth + 1) out.push(`wider than the window: ${table.ariaLabel}`);
    }
    for (const row of document.querySelectorAll<HTMLElement>('.tab-body .grid-row')) {
      const heights = new Set(
        [...row.querySelectorAll<HTMLElement>(':scope > .grid-td > .btn')].map((b) => Math.round(b.offsetHeight)),
      );
      if (heights.size > 1) out.push(`uneven: ${row.textContent?.slice(0, 40)} ${[...heights].join('/')}`);
    }
    return out;
  });
}

describe('the smallest window', () => {
  const h = useConsole();

  // The shell's window is 1440 by 900 in its driver.
  it.skipIf(e2eTarget === 'shell').each([
    ['the server', false],
    ['the built-in rows when no server answers', true],
  ])('every section fits its placeholders, words and row buttons, showing %s', async (_case, offline) => {
    if (offline) for (const path of ['/agents', '/alert-rules', '/users']) await h.standIn.fail({ path, drop: true });
    const page = await h.open({ viewport: { width: 1024, height: 640 } });
    await page.waitFor(railTabs);
    const found: Record<string, string[]> = {};
    for (const section of await page.evaluate(() =>
      Array.from(document.querySelectorAll('nav.rail .rail-item'), (b) => b.getAttribute('title') ?? ''),
    )) {
      await page.click(`${railTabs}[title="${section}"]`);
      await page.waitFor(`${railTabs}[title="${section}"][aria-selected="true"]`);
      await new Promise((r) => setTimeout(r, 300));
      const list = await flaws(page);
      if (section === 'Access') {
        // with an endpoint's detail pane open below the list
        await page.click('[role="table"][aria-label="Endpoints"] .grid-body .grid-row[data-row]:nth-child(2)');
        await page.waitFor('.detail-pane');
        list.push(...(await flaws(page)));
      }
      if (list.length > 0) found[section] = list;
    }
    expect(found).toEqual({});
  });
});

describe('a long list at the smallest window', () => {
  const h = useConsole();

  it.skipIf(e2eTarget === 'shell')(
    'with 10,000 endpoints, choosing the third keeps its row and the top of its detail pane in view',
    async () => {
      await h.standIn.setAgents({ count: 10_000 });
      const page = await h.open({ viewport: { width: 1024, height: 640 } });
      const third = '[role="table"][aria-label="Endpoints"] .grid-body .grid-row[data-row]:nth-child(4)'; // after the window's spacer
      await page.click(`${third} .grid-td:nth-child(2)`);
      await page.waitFor('.detail-pane');
      const where = await page.evaluate((css) => {
        const row = document.querySelector(css)!.getBoundingClientRect();
        const band = document.querySelector('.detail-pane .detail-band')!.getBoundingClientRect();
        const scrolled = Math.max(...[...document.querySelectorAll('*')].map((e) => e.scrollTop), window.scrollY);
        return {
          rowInView: row.top >= 0 && row.bottom <= innerHeight,
          paneTopInView: band.top >= 0 && band.bottom <= innerHeight + 1,
          selected: document.querySelector(css)!.classList.contains('selected'),
          scrolledLessThanAScreen: scrolled < innerHeight,
        };
      }, third);
      expect(where).toEqual({ rowInView: true, paneTopInView: true, selected: true, scrolledLessThanAScreen: true });
    },
  );
});
