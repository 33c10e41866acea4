import { describe, expect, it } from 'vitest';
import type { ConsolePage } from './harness';
import { e2eTarget, useConsole } from './harness';

/** The smallest window the console allows. */
const smallWindow = { width: 1024, height: 640 };
/** A text with no blank or hyphen to break at. */
const unbroken = (seed: string): string => seed.repeat(Math.ceil(256 / seed.length)).slice(0, 256);

interface Overflow {
  buttons: number;
  outside: string[];
  pageWidth: number;
}

/** Every button in the rows of the section's tables, and those that end beyond the window. */
function actionButtons(page: ConsolePage): Promise<Overflow> {
  return page.evaluate(() => {
    const buttons = Array.from(
      document.querySelectorAll<HTMLElement>('.tab-body [role="table"] .grid-body .grid-row button'),
    );
    const outside = buttons
      .filter((b) => {
        const r = b.getBoundingClientRect();
        return r.right > window.innerWidth || r.left < 0;
      })
      .map((b) => b.textContent ?? '');
    return { buttons: buttons.length, outside, pageWidth: document.documentElement.scrollWidth };
  });
}

describe('at the smallest window', () => {
  const h = useConsole();

  it('fits all ten rail items', async () => {
    const page = await h.open({ viewport: smallWindow });
    await page.waitFor('.rail-item[title="Options"]');
    const below = await page.evaluate(() => {
      const options = document.querySelector('.rail-item[title="Options"]')!.getBoundingClientRect();
      return window.innerHeight - options.bottom;
    });
    expect(below).toBeGreaterThanOrEqual(0);
  });

  it.skipIf(e2eTarget === 'shell')("keeps every endpoint row's actions in view, however long its texts", async () => {
    const agents = ['a', 'b', 'c'].map((x) => ({
      machine_id: unbroken(`m${x}`),
      hostname: unbroken(`host${x}`),
      tags: [unbroken(`tag${x}`)],
      version: unbroken('9'),
      status: unbroken('online'),
    }));
    await h.standIn!.setAgents({ agents });
    const page = await h.open({ viewport: smallWindow });
    await expect
      .poll(() => page.count('[role="table"][aria-label="Endpoints"] .grid-body .grid-row[data-row]'))
      .toBe(3);
    const seen = await actionButtons(page);
    expect(seen.buttons).toBeGreaterThanOrEqual(3);
    expect(seen.outside).toEqual([]);
    expect(seen.pageWidth).toBeLessThanOrEqual(smallWindow.width);
  });
});
