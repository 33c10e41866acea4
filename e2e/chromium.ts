// The Chromium target: Debian's /usr/bin/chromium driven by playwright-core, loading the
// built console over http from the REST stand-in, which also answers /api/v1.

import { readFile } from 'node:fs/promises';
import { chromium, type Browser, type BrowserContext, type ElementHandle, type Page } from 'playwright-core';
import type {
  ActionOptions,
  ConsoleDriver,
  ConsolePage,
  DownloadedFile,
  Locator,
  OpenOptions,
  StandInControl,
  WaitOptions,
} from './driver';
import {
  describeLocator,
  presetStorageScript,
  queryExpression,
  refuseStorageScript,
  waitExpression,
  waitFailure,
} from './page-scripts';
import { startStandIn } from './stand-in';
import { chromiumArgs, chromiumPath } from './chromium-launch.mjs';

const defaultTimeout = 10_000;

const sleep = (ms: number): Promise<void> => new Promise((r) => setTimeout(r, ms));

/**
 * Starts a stand-in serving `distDir` and a headless Chromium. playwright-core gives the
 * browser a fresh temporary user-data-dir of its own, removed when it closes; each
 * console window gets its own browser context, so no storage leaks between windows.
 */
export async function startChromium(distDir: string): Promise<ConsoleDriver> {
  const standIn = await startStandIn(distDir);
  let browser: Browser;
  try {
    browser = await chromium.launch({ executablePath: chromiumPath, headless: true, args: [...chromiumArgs] });
  } catch (err) {
    await standIn.close();
    throw err;
  }
  return {
    target: 'chromium',
    standIn: standIn.control,
    open: (options) => ChromiumPage.open(browser, standIn.control, options),
    async close() {
      await browser.close();
      await standIn.close();
    },
  };
}

class ChromiumPage implements ConsolePage {
  readonly target = 'chromium' as const;
  private readonly errors: string[] = [];
  /** Messages of the dialogs the page showed (each accepted at once), not yet taken by acceptDialog. */
  private readonly dialogs: string[] = [];
  private page!: Page;

  private constructor(
    private readonly context: BrowserContext,
    private readonly origin: string,
    private readonly options: OpenOptions,
  ) {}

  static async open(browser: Browser, standIn: StandInControl, options: OpenOptions = {}): Promise<ChromiumPage> {
    const context = await browser.newContext({
      locale: 'en-US',
      timezoneId: 'UTC',
      colorScheme: options.colorScheme ?? 'light',
      contrast: options.contrast ?? 'no-preference',
      viewport: options.viewport ?? { width: 1440, height: 900 },
    });
    const p = new ChromiumPage(context, standIn.origin, options);
    try {
      // The browser's clipboard is real (one for the whole browser, so it is emptied
      // below for each window); reading it back sees every way the page may write it.
      await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: standIn.origin });
      if (options.clock !== undefined) await context.clock.setFixedTime(options.clock);
      await p.newPage();
      // Presets go in before the first document only, so a reload keeps what the page wrote.
      const presets =
        options.localStorage || options.sessionStorage
          ? await p.page.addInitScript({ content: presetStorageScript(options.localStorage, options.sessionStorage) })
          : undefined;
      await p.installRefusals();
      await p.goto(options.path);
      await presets?.dispose();
      await p.page.evaluate(() => navigator.clipboard.writeText(''));
      return p;
    } catch (err) {
      await context.close();
      throw err;
    }
  }

  private async newPage(): Promise<void> {
    this.page = await this.context.newPage();
    this.page.setDefaultTimeout(defaultTimeout);
    this.page.on('pageerror', (err) => this.errors.push(`${err.name}: ${err.message}`));
    // A dialog left open would hold the action that showed it (a click never returns), so
    // each is accepted as it shows; acceptDialog hands its message over.
    this.page.on('dialog', (dialog) => {
      this.dialogs.push(dialog.message());
      dialog.accept().catch(() => undefined);
    });
  }

  private async installRefusals(): Promise<void> {
    if (this.options.refuseStorage)
      await this.page.addInitScript({ content: refuseStorageScript(this.options.refuseStorage) });
  }

  async goto(path = '/'): Promise<void> {
    await this.page.goto(new URL(path, this.origin).href, { waitUntil: 'load' });
  }

  async reload(): Promise<void> {
    await this.page.reload({ waitUntil: 'load' });
  }

  async restart(): Promise<void> {
    await this.page.close();
    await this.newPage();
    await this.installRefusals();
    await this.goto(this.options.path);
  }

  title(): Promise<string> {
    return this.page.title();
  }

  async click(locator: Locator, options?: ActionOptions): Promise<void> {
    await this.withElement(locator, options, (el) => el.click());
  }

  async fill(locator: Locator, text: string, options?: ActionOptions): Promise<void> {
    await this.withElement(locator, options, (el) => el.fill(text));
  }

  async press(key: string, locator?: Locator, options?: ActionOptions): Promise<void> {
    if (locator === undefined) await this.page.keyboard.press(key);
    else await this.withElement(locator, options, (el) => el.press(key));
  }

  async text(locator: Locator, options?: ActionOptions): Promise<string> {
    await this.waitFor(locator, { ...options, state: 'attached' });
    return (await this.page.evaluate<string[]>(queryExpression(locator, 'texts')))[0] ?? '';
  }

  texts(locator: Locator): Promise<string[]> {
    return this.page.evaluate<string[]>(queryExpression(locator, 'texts'));
  }

  count(locator: Locator): Promise<number> {
    return this.page.evaluate<number>(queryExpression(locator, 'count'));
  }

  async attribute(locator: Locator, name: string, options?: ActionOptions): Promise<string | null> {
    await this.waitFor(locator, { ...options, state: 'attached' });
    const handle = await this.first(locator);
    try {
      return await handle.getAttribute(name);
    } finally {
      await handle.dispose();
    }
  }

  isVisible(locator: Locator): Promise<boolean> {
    return this.page.evaluate<boolean>(queryExpression(locator, 'visible'));
  }

  evaluate<R>(fn: (() => R | Promise<R>) | string): Promise<R>;
  evaluate<R, A>(fn: (arg: A) => R | Promise<R>, arg: A): Promise<R>;
  evaluate<R, A>(fn: ((arg: A) => R | Promise<R>) | string, arg?: A): Promise<R> {
    // The page function is the caller's; Playwright's own argument typing adds nothing here.
    return this.page.evaluate(fn as string, arg) as Promise<R>;
  }

  waitFor(what: Locator, options?: WaitOptions): Promise<void>;
  waitFor(what: () => unknown, options?: Pick<WaitOptions, 'timeout'>): Promise<void>;
  async waitFor(what: Locator | (() => unknown), options: WaitOptions = {}): Promise<void> {
    const timeout = options.timeout ?? defaultTimeout;
    if (typeof what === 'function') {
      await this.page.waitForFunction(what, undefined, { timeout });
      return;
    }
    const state = options.state ?? 'visible';
    try {
      await this.page.waitForFunction(waitExpression(what, state), undefined, { timeout, polling: 50 });
    } catch (err) {
      const found = await this.count(what).catch(() => NaN);
      throw waitFailure(what, state, found, err instanceof Error ? err.message.split('\n')[0] : String(err), err);
    }
  }

  clipboardText(): Promise<string> {
    return this.page.evaluate(() => navigator.clipboard.readText());
  }

  async acceptDialog(options: ActionOptions = {}): Promise<string> {
    const timeout = options.timeout ?? defaultTimeout;
    const deadline = Date.now() + timeout;
    while (this.dialogs.length === 0) {
      if (Date.now() > deadline) throw new Error(`no dialog showed within ${timeout} ms`);
      await sleep(20);
    }
    return this.dialogs.shift()!;
  }

  async download(action: () => Promise<void>, options: ActionOptions = {}): Promise<DownloadedFile> {
    const [file] = await Promise.all([
      this.page.waitForEvent('download', { timeout: options.timeout ?? defaultTimeout }),
      action(),
    ]);
    const path = await file.path();
    return { name: file.suggestedFilename(), text: await readFile(path, 'utf8') };
  }

  screenshot(path?: string): Promise<Buffer> {
    return this.page.screenshot({ path });
  }

  pageErrors(): readonly string[] {
    return this.errors;
  }

  async close(): Promise<void> {
    await this.context.close();
  }

  private async first(locator: Locator): Promise<ElementHandle> {
    const handle = await this.page.evaluateHandle(queryExpression(locator, 'first'));
    const el = handle.asElement();
    if (!el) {
      await handle.dispose();
      throw new Error(`no element matches ${describeLocator(locator)}`);
    }
    return el;
  }

  private async withElement(
    locator: Locator,
    options: ActionOptions | undefined,
    act: (el: ElementHandle) => Promise<void>,
  ): Promise<void> {
    await this.waitFor(locator, options);
    const el = await this.first(locator);
    try {
      await act(el);
    } finally {
      await el.dispose();
    }
  }
}
