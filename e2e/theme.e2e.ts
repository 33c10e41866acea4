// e2e-targets: chromium shell
import { describe, expect, it } from 'vitest';
import { byText, e2eTarget, useConsole, type ConsolePage } from './harness';

const themeButton = 'button.theme-toggle';

interface Shown {
  attr: string | null;
  surface: string;
  scheme: string;
  button: string;
  icon: string | null | undefined;
  stored: string | null;
}

/** The theme as the page shows it: root attribute, a token and colour scheme, the top-bar button, storage. */
async function shown(page: ConsolePage): Promise<Shown> {
  await page.waitFor(themeButton);
  return page.evaluate(() => {
    const root = document.documentElement;
    const button = document.querySelector('button.theme-toggle')!;
    let stored: string | null;
    try {
      stored = localStorage.getItem('rookvale_theme');
    } catch {
      stored = 'refused';
    }
    return {
      attr: root.getAttribute('data-theme'),
      surface: getComputedStyle(document.body).backgroundColor,
      scheme: getComputedStyle(root).colorScheme,
      button: Array.from(button.childNodes)
        .filter((n) => n.nodeType === Node.TEXT_NODE)
        .map((n) => n.textContent)
        .join(''),
      icon: button.querySelector('svg')?.getAttribute('aria-label'),
      stored,
    };
  });
}

const light = { attr: 'light', surface: 'rgb(238, 241, 245)', scheme: 'light', button: 'Dark mode', icon: 'Dark' };
const dark = { attr: 'dark', surface: 'rgb(15, 18, 22)', scheme: 'dark', button: 'Light mode', icon: 'Light' };

describe('theme', () => {
  const h = useConsole();

  it.each([
    ['dark', dark],
    ['light', light],
    [undefined, light],
    ['Dark', light],
    ['auto', light],
    ['', light],
  ])('stored %j opens with the matching look; only a choice is stored', async (stored, expected) => {
    const page = await h.open(stored === undefined ? {} : { localStorage: { rookvale_theme: stored } });
    expect(await shown(page)).toEqual({ ...expected, stored: stored ?? null });
  });

  // The shell refuses a dark desktop preference in its driver; its window follows the portal.
  it.skipIf(e2eTarget === 'shell').each([
    [undefined, dark],
    ['light', light],
    ['dark', dark],
  ])('on a dark desktop, stored %j opens with the matching look', async (stored, expected) => {
    const page = await h.open({
      colorScheme: 'dark',
      ...(stored === undefined ? {} : { localStorage: { rookvale_theme: stored } }),
    });
    expect(await shown(page)).toEqual({ ...expected, stored: stored ?? null });
  });

  it('the top-bar button switches both ways, and the choice survives a restart', async () => {
    const page = await h.open();
    await page.click(themeButton);
    expect(await shown(page)).toEqual({ ...dark, stored: 'dark' });
    await page.restart();
    expect(await shown(page)).toEqual({ ...dark, stored: 'dark' });
    await page.click(themeButton);
    expect(await shown(page)).toEqual({ ...light, stored: 'light' });
  });

  // The shell's web storage is real and cannot be made to refuse.
  it.skipIf(e2eTarget === 'shell')(
    'with local storage refusing every access it opens light, still switches, and remembers nothing',
    async () => {
      const page = await h.open({ refuseStorage: { local: 'all' } });
      expect(await shown(page)).toEqual({ ...light, stored: 'refused' });
      await page.click(themeButton);
      expect(await shown(page)).toEqual({ ...dark, stored: 'refused' });
      await page.click(themeButton);
      await page.click(themeButton);
      expect((await shown(page)).attr).toBe('dark');
      await page.restart();
      expect(await shown(page)).toEqual({ ...light, stored: 'refused' });
    },
  );

  // The shell's web storage is real and cannot be made to refuse.
  it.skipIf(e2eTarget === 'shell')('without any local storage the console opens light and switches', async () => {
    const page = await h.open({ refuseStorage: { local: 'missing' } });
    expect((await shown(page)).attr).toBe('light');
    await page.click(themeButton);
    expect((await shown(page)).attr).toBe('dark');
  });

  // The shell's web storage is real and cannot be made to refuse.
  it.skipIf(e2eTarget === 'shell')('a storage that refuses writes still shows the new theme at once', async () => {
    const page = await h.open({ localStorage: { rookvale_theme: 'dark' }, refuseStorage: { local: 'write' } });
    expect(await shown(page)).toEqual({ ...dark, stored: 'dark' });
    await page.click(themeButton);
    expect(await shown(page)).toEqual({ ...light, stored: 'dark' });
  });

  it('with the root attribute removed the light tokens apply', async () => {
    const page = await h.open({ localStorage: { rookvale_theme: 'dark' } });
    await page.waitFor(themeButton);
    const surface = await page.evaluate(() => {
      document.documentElement.removeAttribute('data-theme');
      return getComputedStyle(document.body).backgroundColor;
    });
    expect(surface).toBe(light.surface);
  });

  it('icon lines follow the text colour and the panel fills follow the theme', async () => {
    const page = await h.open();
    await page.waitFor(themeButton);
    const look = (): Promise<{ active: string; idle: string; knob: string }> =>
      page.evaluate(() => {
        const stroke = (sel: string): string => getComputedStyle(document.querySelector(sel)!).stroke;
        return {
          active: stroke('.rail-item[aria-current="true"] svg'),
          idle: stroke('.rail-item[title="Options"] svg'),
          knob: getComputedStyle(document.querySelector('.rail-item[title="Options"] svg circle')!).fill,
        };
      });
    expect(await look()).toEqual({
      active: 'rgb(255, 255, 255)',
      idle: 'rgb(183, 194, 206)',
      knob: 'rgb(255, 255, 255)',
    });
    await page.click(themeButton);
    expect(await look()).toEqual({ active: 'rgb(255, 255, 255)', idle: 'rgb(147, 161, 177)', knob: 'rgb(23, 27, 33)' });
  });

  it('icons carry their titles as tooltips and accessible names', async () => {
    const page = await h.open();
    await page.waitFor(byText('.rail-item', 'Options', false));
    const names = await page.evaluate(() =>
      Array.from(document.querySelectorAll('.rail-item svg, .theme-toggle svg')).map(
        (s) => `${s.getAttribute('aria-label')}|${s.querySelector('title')?.textContent}|${s.getAttribute('role')}`,
      ),
    );
    expect(names).toContain('Administration|Administration|img');
    expect(names).toContain('Dark|Dark|img');
    expect(names.every((n) => /^([^|]+)\|\1\|img$/.test(n))).toBe(true);
  });
});
