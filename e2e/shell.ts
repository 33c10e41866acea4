// The desktop shell target: the automation build of the program (the release program
// plus automation allowed), driven by WebKitWebDriver over the W3C protocol. The console
// comes from the program's compiled-in asset table on its own scheme, which answers
// every /api/v1 path with the console document and status 200: there is no stand-in.
//
// Each window is one run of the program under its own WebKitWebDriver, whose environment
// (HOME and the XDG folders) points at a private profile folder: the program keeps its
// web storage in the per-user data folder, so a fresh folder is a fresh profile, and
// restart() is a real close and start of the program on the same folder.

import { execFile, spawn, type ChildProcess } from 'node:child_process';
import {
  existsSync,
  mkdirSync,
  mkdtempSync,
  readFileSync,
  readdirSync,
  rmSync,
  statSync,
  writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type {
  ActionOptions,
  ConsoleDriver,
  ConsolePage,
  DownloadedFile,
  Locator,
  OpenOptions,
  WaitOptions,
} from './driver';
import {
  describeLocator,
  presetStorageScript,
  queryExpression,
  waitExpression,
  waitFailure,
  type QueryOp,
} from './page-scripts';
import { WebDriverError, WebDriverSession, keyCode, type ElementRef } from './webdriver';
import { WebDriverServer, waitForExit } from './webdriver-server';

/** The automation build; E2E_SHELL_BINARY points elsewhere. */
export const shellBinary =
  process.env.E2E_SHELL_BINARY ?? fileURLToPath(new URL('../build/rookvale-tech-automation', import.meta.url));
/** The stand-in for the desktop's file chooser portal (shell/tests); E2E_FAKE_FILE_CHOOSER points elsewhere. */
const fakeFileChooser =
  process.env.E2E_FAKE_FILE_CHOOSER ?? fileURLToPath(new URL('../build/tests/fake-file-chooser', import.meta.url));
/** The page's origin: the program's asset scheme and host. */
export const shellOrigin = 'rookvale-asset://console';
/** The name the program gives its automation sessions; a client must ask for it or for none. */
const browserName = 'rookvale-tech';
const defaultTimeout = 10_000;
const windowSize = { width: 1440, height: 900 };

export interface ShellTargetOptions {
  /** The program to drive; default the automation build in build/. */
  binary?: string;
  /** How long creating a session (starting the program) may take; default 20 s. */
  sessionTimeoutMs?: number;
}

/** Profile folders of one window: its HOME and XDG folders. */
export interface ShellProfile {
  readonly home: string;
  readonly data: string;
  readonly cache: string;
  readonly config: string;
}

export interface ShellConsoleDriver extends ConsoleDriver {
  readonly target: 'shell';
  open(options?: OpenOptions): Promise<ShellConsolePage>;
}

export interface ShellConsolePage extends ConsolePage {
  readonly target: 'shell';
  /** The window's private profile folders (the program's storage lives under `data`). */
  readonly profile: ShellProfile;
}

export async function startShell(options: ShellTargetOptions = {}): Promise<ShellConsoleDriver> {
  const binary = options.binary ?? shellBinary;
  if (!existsSync(binary)) {
    throw new Error(
      `no automation build of the shell at ${binary}: run bash scripts/test-webdriver.sh (or cmake --build build --target rookvale-tech-automation)`,
    );
  }
  if (!process.env.DISPLAY) {
    throw new Error(
      'the shell target needs an X display: run it under xvfb-run, as bash scripts/test-webdriver.sh does',
    );
  }
  const root = mkdtempSync(join(tmpdir(), 'e2e-shell-'));
  const pages = new Set<ShellPage>();
  let windows = 0;
  return {
    target: 'shell',
    standIn: undefined,
    async open(openOptions = {}) {
      const page = await ShellPage.open(
        binary,
        join(root, `window-${++windows}`),
        openOptions,
        options.sessionTimeoutMs ?? 20_000,
      );
      pages.add(page);
      return page;
    },
    async close() {
      await Promise.allSettled([...pages].map((p) => p.close()));
      rmSync(root, { recursive: true, force: true });
    },
  };
}

function unsupported(options: OpenOptions): string[] {
  const reasons: string[] = [];
  if (options.refuseStorage) reasons.push('refused storage (WebDriver runs no script before the page’s own)');
  if (options.colorScheme === 'dark')
    reasons.push('a dark desktop preference (the program reads the desktop’s setting: light here)');
  if (
    options.viewport &&
    (options.viewport.width !== windowSize.width || options.viewport.height !== windowSize.height)
  ) {
    reasons.push('another window size (window "main" is 1440 by 900)');
  }
  if (options.contrast) reasons.push('more contrast (the program follows the desktop’s setting)');
  if (options.clock !== undefined) reasons.push('a fixed clock (the shell leaves dates to unit tests)');
  return reasons;
}

function makeProfile(dir: string): ShellProfile {
  const profile = {
    home: join(dir, 'home'),
    data: join(dir, 'data'),
    cache: join(dir, 'cache'),
    config: join(dir, 'config'),
  };
  for (const path of Object.values(profile)) mkdirSync(path, { recursive: true });
  return profile;
}

// Collects the page's uncaught errors; every script the driver runs hands them over.
const errorCollector = `function () {
  if (window.__e2eErrors) return;
  window.__e2eErrors = [];
  var text = function (e) { return e instanceof Error ? e.name + ': ' + e.message : String(e); };
  window.addEventListener('error', function (ev) { window.__e2eErrors.push(ev.error ? text(ev.error) : ev.message); });
  window.addEventListener('unhandledrejection', function (ev) { window.__e2eErrors.push(text(ev.reason)); });
}`;

const repaintNudge = {
  start: `function () {
  var el = document.createElement('div');
  el.id = 'e2e-repaint-nudge';
  el.style.cssText = 'position:fixed;right:0;bottom:0;width:1px;height:1px;z-index:2147483647;pointer-events:none';
  document.documentElement.append(el);
  var frames = 0;
  var tick = function () {
    if (!el.isConnected || frames > 600) { el.remove(); return; }
    el.style.background = frames++ % 2 ? 'rgba(0, 0, 0, 0)' : 'rgba(255, 255, 255, 0)';
    requestAnimationFrame(tick);
  };
  tick();
}`,
  stop: `function () { var el = document.getElementById('e2e-repaint-nudge'); if (el) el.remove(); }`,
};

interface ScriptOutcome<T> {
  ok: boolean;
  value: T;
  error?: string;
  errors: string[];
}

const sleep = (ms: number): Promise<void> => new Promise((r) => setTimeout(r, ms));

/**
 * The X clipboard's text, read with xclip. This is the real clipboard: what WebKit handed
 * to GTK, which owns the CLIPBOARD selection for as long as the program runs, so it also
 * covers the program's own clipboard path. (Recording writeText calls instead would need
 * a script before the page's own, which WebDriver cannot run.) An empty clipboard, whose
 * selection nobody owns, reads as "".
 */
function readXClipboard(): Promise<string> {
  return new Promise((resolve, reject) => {
    execFile(
      'xclip',
      ['-o', '-selection', 'clipboard', '-t', 'UTF8_STRING'],
      { timeout: 5000, encoding: 'utf8' },
      (err, stdout, stderr) => {
        if (!err) resolve(stdout);
        else if (/not available/.test(stderr)) resolve('');
        else if ((err as NodeJS.ErrnoException).code === 'ENOENT')
          reject(new Error('reading the clipboard in the shell needs xclip (scripts/apt-packages.txt)'));
        else reject(new Error(`xclip could not read the clipboard: ${stderr.trim() || err.message}`));
      },
    );
  });
}

class ShellPage implements ShellConsolePage {
  readonly target = 'shell' as const;
  private readonly errors: string[] = [];
  private session: WebDriverSession | undefined;
  private closed = false;
  chooser: SaveDialogStandIn | undefined;

  private constructor(
    private readonly server: WebDriverServer,
    private readonly binary: string,
    private readonly dir: string,
    readonly profile: ShellProfile,
    private readonly options: OpenOptions,
    private readonly sessionTimeoutMs: number,
  ) {}

  static async open(binary: string, dir: string, options: OpenOptions, sessionTimeoutMs: number): Promise<ShellPage> {
    const reasons = unsupported(options);
    if (reasons.length > 0) {
      throw new Error(
        `the shell target cannot open a window with ${reasons.join(', ')}: state the difference in the test (it.skipIf(e2eTarget === 'shell'))`,
      );
    }
    const profile = makeProfile(dir);
    const chooser = options.downloads ? await SaveDialogStandIn.start(join(dir, 'saved')) : undefined;
    const server = await WebDriverServer.start({
      ...process.env,
      HOME: profile.home,
      XDG_DATA_HOME: profile.data,
      XDG_CACHE_HOME: profile.cache,
      XDG_CONFIG_HOME: profile.config,
      ...(chooser ? { GTK_USE_PORTAL: '1' } : {}),
    });
    const page = new ShellPage(server, binary, dir, profile, options, sessionTimeoutMs);
    page.chooser = chooser;
    try {
      await page.startProgram();
      if (options.localStorage || options.sessionStorage) {
        // No script can run before the page's own here: put the entries in place, then
        // load the document again, so that the console starts with them.
        await page.run(`function () { ${presetStorageScript(options.localStorage, options.sessionStorage)} }`);
        await page.reload();
      }
      return page;
    } catch (err) {
      await page.close();
      throw err;
    }
  }

  private get current(): WebDriverSession {
    if (!this.session) throw new Error(this.closed ? 'the window is closed' : 'the program is not running');
    return this.session;
  }

  /** Starts the program through a new session and waits until it shows the start page (or options.path). */
  private async startProgram(): Promise<void> {
    try {
      this.session = await WebDriverSession.create(
        this.server.baseUrl,
        { browserName, 'webkitgtk:browserOptions': { binary: this.binary, args: [] } },
        { timeoutMs: this.sessionTimeoutMs },
      );
    } catch (err) {
      const why =
        err instanceof WebDriverError && err.code === 'timeout'
          ? ' (does the program allow automation? only the automation build does)'
          : '';
      const output = this.server.recentOutput().trim();
      throw new Error(
        `${this.binary} could not be started for automation: ${err instanceof Error ? err.message : String(err)}${why}${output ? `\n${output}` : ''}`,
        { cause: err },
      );
    }
    // The program loads its start page by itself; wait for it rather than loading it twice.
    const deadline = Date.now() + defaultTimeout;
    for (;;) {
      const state = await this.current
        .executeSync<string>('return location.protocol + " " + document.readyState')
        .catch(() => 'loading');
      if (state === 'rookvale-asset: complete') break;
      if (Date.now() > deadline) throw new Error(`the start page did not load within ${defaultTimeout} ms (${state})`);
      await sleep(50);
    }
    await this.afterLoad();
    if (this.options.path !== undefined) await this.goto(this.options.path);
  }

  /** Ends the program by closing its session, and waits for all of its processes to end. */
  private async endProgram(): Promise<void> {
    const session = this.session;
    if (!session) return;
    this.session = undefined;
    // The WebKit processes outlive the program by a moment; the network process writes
    // local storage about half a second after a change. Wait for all of them.
    const programs = this.server.programs();
    let closeError: unknown;
    try {
      await session.delete();
    } catch (err) {
      closeError = err;
    }
    const killed = await waitForExit(programs, 10_000);
    if (closeError) throw closeError;
    if (killed.length > 0)
      throw new Error(`processes ${killed.join(', ')} of the program were still running 10 s after the session ended`);
  }

  private async afterLoad(): Promise<void> {
    await this.run(errorCollector);
  }

  /**
   * Runs a function (its source text) in the page with `args`, awaiting a promise it
   * returns, and collects the page's uncaught errors on the way.
   */
  private async run<T>(fnSource: string, args: unknown[] = []): Promise<T> {
    const script = `var done = arguments[arguments.length - 1];
var args = Array.prototype.slice.call(arguments, 0, arguments.length - 1);
var __name = function (f) { return f; };
var drain = function () { return window.__e2eErrors ? window.__e2eErrors.splice(0) : []; };
Promise.resolve().then(function () { return (${fnSource}).apply(null, args); }).then(
  function (value) { done({ ok: true, value: value === undefined ? null : value, errors: drain() }); },
  function (e) { done({ ok: false, value: null, error: e instanceof Error ? e.name + ': ' + e.message : String(e), errors: drain() }); });`;
    const outcome = await this.current.executeAsync<ScriptOutcome<T>>(script, args).catch((err: unknown) => {
      if (err instanceof WebDriverError && err.code === 'unexpected alert open') {
        throw new Error(
          `a dialog of the page was open (WebKit has now dismissed it): call page.acceptDialog() after the action that shows it\n${err.message}`,
          { cause: err },
        );
      }
      throw err;
    });
    this.errors.push(...outcome.errors);
    if (!outcome.ok) throw new Error(`in the page: ${outcome.error}`);
    return outcome.value;
  }

  private query<T>(locator: Locator, op: QueryOp): Promise<T> {
    return this.run<T>(`function () { return ${queryExpression(locator, op)}; }`);
  }

  async goto(path = '/'): Promise<void> {
    await this.current.navigate(new URL(path, `${shellOrigin}/`).href);
    await this.afterLoad();
  }

  async reload(): Promise<void> {
    await this.current.refresh();
    await this.afterLoad();
  }

  async restart(): Promise<void> {
    await this.endProgram();
    await this.startProgram();
  }

  title(): Promise<string> {
    return this.current.title();
  }

  async click(locator: Locator, options?: ActionOptions): Promise<void> {
    await this.current.click(await this.visibleElement(locator, options));
  }

  async fill(locator: Locator, text: string, options?: ActionOptions): Promise<void> {
    const el = await this.visibleElement(locator, options);
    await this.current.clear(el);
    // Typing reaches the page's input handlers; an empty text is typed as a key and its erasure.
    await this.current.sendKeys(el, text === '' ? `a${keyCode('Backspace')}` : text);
  }

  async press(key: string, locator?: Locator, options?: ActionOptions): Promise<void> {
    if (locator === undefined) await this.current.pressKey(key);
    else await this.current.sendKeys(await this.visibleElement(locator, options), keyCode(key));
  }

  async text(locator: Locator, options?: ActionOptions): Promise<string> {
    await this.waitFor(locator, { ...options, state: 'attached' });
    return (await this.query<string[]>(locator, 'texts'))[0] ?? '';
  }

  texts(locator: Locator): Promise<string[]> {
    return this.query<string[]>(locator, 'texts');
  }

  count(locator: Locator): Promise<number> {
    return this.query<number>(locator, 'count');
  }

  async attribute(locator: Locator, name: string, options?: ActionOptions): Promise<string | null> {
    await this.waitFor(locator, { ...options, state: 'attached' });
    return this.run<string | null>(
      `function (name) { var el = ${queryExpression(locator, 'first')}; return el ? el.getAttribute(name) : null; }`,
      [name],
    );
  }

  isVisible(locator: Locator): Promise<boolean> {
    return this.query<boolean>(locator, 'visible');
  }

  evaluate<R>(fn: (() => R | Promise<R>) | string): Promise<R>;
  evaluate<R, A>(fn: (arg: A) => R | Promise<R>, arg: A): Promise<R>;
  evaluate<R, A>(fn: ((arg: A) => R | Promise<R>) | string, arg?: A): Promise<R> {
    if (typeof fn === 'string') {
      // An expression, or the source of a function to call, as Playwright takes it.
      return this.run<R>(
        `function (src, arg) { var r = (0, eval)('(' + src + ')'); return typeof r === 'function' ? r(arg) : r; }`,
        [fn, arg ?? null],
      );
    }
    return this.run<R>(fn.toString(), arg === undefined ? [] : [arg]);
  }

  waitFor(what: Locator, options?: WaitOptions): Promise<void>;
  waitFor(what: () => unknown, options?: Pick<WaitOptions, 'timeout'>): Promise<void>;
  async waitFor(what: Locator | (() => unknown), options: WaitOptions = {}): Promise<void> {
    const timeout = options.timeout ?? defaultTimeout;
    const deadline = Date.now() + timeout;
    if (typeof what === 'function') {
      while (!(await this.run<unknown>(what.toString()))) {
        if (Date.now() > deadline)
          throw new Error(`waiting for ${what.toString()} to be true: timed out after ${timeout} ms`);
        await sleep(50);
      }
      return;
    }
    const state = options.state ?? 'visible';
    const source = waitExpression(what, state);
    while (!(await this.run<boolean>(`function () { return ${source}; }`))) {
      if (Date.now() > deadline) {
        const found = await this.count(what).catch(() => NaN);
        throw waitFailure(what, state, found, `timed out after ${timeout} ms`);
      }
      await sleep(50);
    }
  }

  clipboardText(): Promise<string> {
    return readXClipboard();
  }

  async acceptDialog(options: ActionOptions = {}): Promise<string> {
    const timeout = options.timeout ?? defaultTimeout;
    const deadline = Date.now() + timeout;
    for (;;) {
      try {
        const message = await this.current.alertText();
        await this.current.acceptAlert();
        return message;
      } catch (err) {
        if (!(err instanceof WebDriverError && err.code === 'no such alert')) throw err;
        if (Date.now() > deadline) throw new Error(`no dialog showed within ${timeout} ms`, { cause: err });
        await sleep(50);
      }
    }
  }

  async download(action: () => Promise<void>, options: ActionOptions = {}): Promise<DownloadedFile> {
    const chooser = this.chooser;
    if (!chooser) throw new Error('open the window with { downloads: true } to take its downloads in the shell');
    const before = new Set(readdirSync(chooser.folder));
    await action();
    const timeout = options.timeout ?? defaultTimeout;
    const deadline = Date.now() + timeout;
    let seen = { name: '', size: -1 };
    for (;;) {
      const name = readdirSync(chooser.folder).find((n) => !before.has(n));
      const size = name === undefined ? -1 : statSync(join(chooser.folder, name)).size;
      // Saved once its size holds still between two looks.
      if (name !== undefined && name === seen.name && size === seen.size) {
        return { name, text: readFileSync(join(chooser.folder, name), 'utf8') };
      }
      if (Date.now() > deadline) throw new Error(`no download was saved within ${timeout} ms`);
      seen = { name: name ?? '', size };
      await sleep(150);
    }
  }

  async screenshot(path?: string): Promise<Buffer> {
    // Workaround for WebKitGTK 2.50 with the program's CPU painting: a WebDriver screenshot
    // waits for the next display update, which an idle page never makes, so it hangs. A
    // one-pixel element, fully transparent in both of its colours, repaints on every frame
    // meanwhile without changing a pixel. Can go once WebKit shoots an idle page as it is.
    await this.run(repaintNudge.start);
    try {
      const png = await this.current.screenshot(15_000);
      if (path) writeFileSync(path, png);
      return png;
    } finally {
      await this.run(repaintNudge.stop).catch(() => undefined);
    }
  }

  pageErrors(): readonly string[] {
    return this.errors;
  }

  async close(): Promise<void> {
    if (this.closed) return;
    this.closed = true;
    try {
      await this.endProgram().catch(() => undefined);
    } finally {
      await this.server.stop();
      this.chooser?.stop();
      rmSync(this.dir, { recursive: true, force: true });
    }
  }

  private async visibleElement(locator: Locator, options?: ActionOptions): Promise<ElementRef> {
    await this.waitFor(locator, options);
    const el = await this.query<ElementRef | null>(locator, 'first');
    if (!el) throw new Error(`no element matches ${describeLocator(locator)}`);
    return el;
  }
}

/** The desktop's save dialog, answered by the file chooser portal's stand-in: each file goes into `folder` under the name proposed. */
class SaveDialogStandIn {
  private constructor(
    private readonly child: ChildProcess,
    readonly folder: string,
  ) {}

  static async start(folder: string): Promise<SaveDialogStandIn> {
    if (!existsSync(fakeFileChooser)) {
      throw new Error(
        `no stand-in for the save dialog at ${fakeFileChooser}: cmake --build build --target fake-file-chooser`,
      );
    }
    mkdirSync(folder, { recursive: true });
    const child = spawn(fakeFileChooser, [folder], { stdio: ['ignore', 'pipe', 'pipe'] });
    let errors = '';
    child.stderr?.on('data', (chunk: Buffer) => (errors += chunk.toString()));
    await new Promise<void>((resolve, reject) => {
      child.stdout?.on('data', (chunk: Buffer) => {
        if (chunk.toString().includes('ready')) resolve();
      });
      child.once('exit', () => reject(new Error(`the save dialog's stand-in ended: ${errors.trim()}`)));
    });
    return new SaveDialogStandIn(child, folder);
  }

  stop(): void {
    this.child.kill('SIGTERM');
  }
}
