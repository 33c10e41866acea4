// e2e-targets: chromium shell
import { describe, expect, it } from 'vitest';
import { byText, e2eTarget, useConsole, type ConsolePage } from './harness';

const themeGroup = '.tab-body .toggle-group[role="group"][aria-label="Theme"]';
const lightButton = byText(`${themeGroup} button`, 'Light', false);
const darkButton = byText(`${themeGroup} button`, 'Dark', false);
const topBarButton = 'button.theme-toggle';
const scaling = '.tab-body select.select';

async function openOptions(options = {}): Promise<ConsolePage> {
  const page = await h.open(options);
  await page.click('.rail-item[title="Options"]');
  await page.waitFor(byText('h2.tab-title', 'Options'));
  return page;
}

/** Which theme button is pressed, the root's theme and the top-bar button's text. */
function state(page: ConsolePage): Promise<{ pressed: string[]; theme: string | null; topBar: string }> {
  return page.evaluate(() => {
    // A button's own text, without the title of the icon inside it.
    const ownText = (el: Element | null): string =>
      Array.from(el?.childNodes ?? [])
        .filter((n) => n.nodeType === Node.TEXT_NODE)
        .map((n) => n.textContent)
        .join('')
        .trim();
    return {
      pressed: Array.from(document.querySelectorAll('.toggle-group[aria-label="Theme"] button'))
        .filter((b) => b.getAttribute('aria-pressed') === 'true')
        .map(ownText),
      theme: document.documentElement.getAttribute('data-theme'),
      topBar: ownText(document.querySelector('button.theme-toggle')),
    };
  });
}

const h = useConsole();

describe('options', () => {
  it('with the console dark, Dark is pressed; Light turns the console and the top bar light', async () => {
    const page = await openOptions({ localStorage: { rookvale_theme: 'dark' } });
    expect(await state(page)).toEqual({ pressed: ['Dark'], theme: 'dark', topBar: 'Light mode' });
    await page.click(lightButton);
    expect(await state(page)).toEqual({ pressed: ['Light'], theme: 'light', topBar: 'Dark mode' });
    expect(await page.evaluate(() => localStorage.getItem('rookvale_theme'))).toBe('light');
  });

  it('Dark here turns the top bar to Light mode; the top bar then turns everything light again', async () => {
    const page = await openOptions();
    await page.click(darkButton);
    expect(await state(page)).toEqual({ pressed: ['Dark'], theme: 'dark', topBar: 'Light mode' });
    await page.click(topBarButton);
    expect(await state(page)).toEqual({ pressed: ['Light'], theme: 'light', topBar: 'Dark mode' });
  });

  it('pressing the theme already in force changes nothing', async () => {
    const page = await openOptions();
    await page.click(lightButton);
    expect(await state(page)).toEqual({ pressed: ['Light'], theme: 'light', topBar: 'Dark mode' });
  });

  it('a chosen scaling scales the console and is remembered through a section switch and a reload', async () => {
    const page = await openOptions();
    const size = (): Promise<string> =>
      page.evaluate(
        () =>
          `${document.documentElement.getBoundingClientRect().width} ${getComputedStyle(document.body).fontSize} ${document.documentElement.style.cssText}`,
      );
    const before = await size();
    expect(await page.evaluate(() => (document.querySelector('.tab-body select') as HTMLSelectElement).value)).toBe(
      '100%',
    );
    await page.evaluate(() => {
      const select = document.querySelector('.tab-body select') as HTMLSelectElement;
      select.value = '150%';
      select.dispatchEvent(new Event('change', { bubbles: true }));
    });
    expect(await page.evaluate(() => (document.querySelector('.tab-body select') as HTMLSelectElement).value)).toBe(
      '150%',
    );
    // The console's text and spacing grow by half; the window stays as wide.
    expect(before).toBe('1440 14px ');
    expect(await size()).toBe('1440 21px font-size: 150%;');
    await page.click('.rail-item[title="Notify"]');
    await page.waitFor(byText('h2.tab-title', 'Notifications'));
    await page.click('.rail-item[title="Options"]');
    await page.waitFor(scaling);
    expect(await page.evaluate(() => (document.querySelector('.tab-body select') as HTMLSelectElement).value)).toBe(
      '150%',
    );
    await page.reload();
    await page.waitFor(scaling);
    expect(await size()).toBe('1440 21px font-size: 150%;');
  });

  it('shows the session defaults as at first, and keeps what is chosen through leaving and a reload', async () => {
    const page = await openOptions();
    const boxes = (): Promise<string[]> =>
      page.evaluate(() =>
        Array.from(document.querySelectorAll<HTMLInputElement>('.tab-body label.check input')).map(
          (b) => `${b.checked} ${(b.parentElement?.textContent ?? '').trim()}`,
        ),
      );
    const initial = [
      'true Open new sessions in view-only mode',
      'true Sync clipboard bi-directionally',
      'false Auto-record every session',
    ];
    expect(await boxes()).toEqual(initial);
    await page.click(byText('.tab-body label.check', 'Auto-record every session'));
    expect((await boxes())[2]).toBe('true Auto-record every session');
    const chosen = [initial[0], initial[1], 'true Auto-record every session'];
    await page.click('.rail-item[title="Access"]');
    await page.click('.rail-item[title="Options"]');
    await page.waitFor(scaling);
    expect(await boxes()).toEqual(chosen);
    await page.reload();
    await page.waitFor(scaling);
    expect(await boxes()).toEqual(chosen);
  });

  // The shell's web storage is real and cannot be made to refuse.
  it.skipIf(e2eTarget === 'shell')(
    'with local storage refused the chosen theme still shows at once but is not remembered',
    async () => {
      const page = await openOptions({ refuseStorage: { local: 'all' } });
      await page.click(darkButton);
      expect(await state(page)).toEqual({ pressed: ['Dark'], theme: 'dark', topBar: 'Light mode' });
      await page.restart();
      await page.waitFor(topBarButton);
      expect(await page.evaluate(() => document.documentElement.getAttribute('data-theme'))).toBe('light');
    },
  );
});
