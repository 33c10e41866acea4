// e2e-targets: chromium shell
import { describe, expect, it } from 'vitest';
import { byText, e2eTarget, useConsole, type ConsolePage } from './harness';

// The search of the endpoint lists that understands fields.

const countText = '.tab-body .toolbar [role="status"]';
const searchBox = '.tab-body input[type="search"]';

const h = useConsole();

async function openAccess(): Promise<ConsolePage> {
  const page = await h.open();
  await page.waitFor(byText('.tab-body .toolbar button', 'Refresh'));
  return page;
}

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
