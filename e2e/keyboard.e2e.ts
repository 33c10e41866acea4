// The keyboard-first console: shortcuts, Escape, where the focus goes after each action,
// the notice area with its Undo, and what the console remembers.

import { describe, expect, it } from 'vitest';
import { byText, useConsole, type ConsolePage } from './harness';

const title = 'h2.tab-title';

/** A short description of the element with the focus: tag, then its name or text. */
function focused(page: ConsolePage): Promise<string> {
  return page.evaluate(() => {
    const el = document.activeElement;
    if (!el || el === document.body) return 'body';
    const name = el.getAttribute('aria-label') ?? el.getAttribute('title') ?? el.textContent ?? '';
    return `${el.tagName.toLowerCase()} ${name.replace(/\s+/g, ' ').trim()}`;
  });
}

describe('keyboard shortcuts', () => {
  const h = useConsole();

  it('Alt+1 … Alt+0 go to the ten sections in rail order, from the page body', async () => {
    const page = await h.open();
    await page.waitFor(byText(title, 'Access'));
    expect(await focused(page)).toBe('body');
    for (const [key, heading] of [
      ['Alt+3', 'Support'],
      ['Alt+6', 'History'],
      ['Alt+9', 'Notifications'],
      ['Alt+0', 'Options'],
      ['Alt+1', 'Access'],
    ]) {
      await page.press(key);
      await page.waitFor(byText(title, heading));
      expect(await page.attribute('.rail-item[aria-current="true"]', 'data-section')).not.toBeNull();
    }
    expect(await focused(page)).toBe('button Access');
  });

  it('Ctrl+F and "/" focus the search field; Escape clears it', async () => {
    const page = await h.open();
    await page.waitFor(byText(title, 'Access'));
    await page.press('Control+f');
    expect(await focused(page)).toBe('input Filter endpoints');
    await page.press('w');
    await page.press('s');
    expect(await page.evaluate(() => (document.activeElement as HTMLInputElement).value)).toBe('ws');
    await page.press('Escape');
    expect(await page.evaluate(() => (document.activeElement as HTMLInputElement).value)).toBe('');
    await page.press('Alt+6');
    await page.waitFor(byText(title, 'History'));
    await page.press('/');
    expect(await focused(page)).toBe('input Search sessions');
  });

  it('"?" and F1 open the list of shortcuts; Escape closes it', async () => {
    const page = await h.open();
    await page.waitFor(byText(title, 'Access'));
    await page.press('?');
    await page.waitFor('[role="dialog"][aria-label="Keyboard shortcuts"]');
    expect(await page.texts('[role="dialog"] dt')).toContain('Alt+1 … Alt+0');
    expect(await focused(page)).toBe('div Keyboard shortcuts');
    await page.press('Escape');
    await page.waitFor('[role="dialog"]', { state: 'detached' });
    await page.press('F1');
    await page.waitFor('[role="dialog"][aria-label="Keyboard shortcuts"]');
  });
});
