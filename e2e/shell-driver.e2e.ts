// e2e-targets: shell
// The shell driver itself: what feature tests rely on when they run in the program
// (profiles, restarts, page errors, screenshots), and that a program which does not
// allow automation is refused in bounded time instead of hanging.

import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { byText } from './driver';
import { e2eTarget } from './harness';
import { startShell, type ShellConsoleDriver, type ShellConsolePage } from './shell';
import { WebDriverSession } from './webdriver';
import { WebDriverServer } from './webdriver-server';

const releaseProgram =
  process.env.E2E_SHELL_RELEASE_BINARY ?? fileURLToPath(new URL('../build/rookvale-tech', import.meta.url));

/** Every file below `dir`, as paths relative to it. */
function filesUnder(dir: string): string[] {
  if (!existsSync(dir)) return [];
  return readdirSync(dir, { recursive: true, withFileTypes: true })
    .filter((e) => e.isFile())
    .map((e) => join(e.parentPath, e.name).slice(dir.length + 1));
}

/** Pids of running processes whose program is `path`. */
function runningCopiesOf(path: string): number[] {
  return readdirSync('/proc')
    .filter((name) => /^\d+$/.test(name))
    .filter((pid) => {
      try {
        return (
          readFileSync(`/proc/${pid}/cmdline`, 'utf8').split('\0')[0] === path &&
          !/\) Z /.test(readFileSync(`/proc/${pid}/stat`, 'utf8'))
        );
      } catch {
        return false;
      }
    })
    .map(Number);
}

describe.skipIf(e2eTarget !== 'shell')('the shell driver', () => {
  let driver: ShellConsoleDriver;
  let pages: ShellConsolePage[] = [];

  beforeAll(async () => {
    driver = await startShell();
  });
  afterAll(async () => {
    await driver?.close();
  });
  afterEach(async () => {
    await Promise.all(pages.map((p) => p.close()));
    pages = [];
  });
  const open = async (options?: Parameters<ShellConsoleDriver['open']>[0]): Promise<ShellConsolePage> => {
    const p = await driver.open(options);
    pages.push(p);
    return p;
  };
  const storage = (page: ShellConsolePage): Promise<{ local: string | null; session: string | null }> =>
    page.evaluate(() => ({ local: localStorage.getItem('k'), session: sessionStorage.getItem('k') }));

  it('gives each window its own profile; a restart keeps local storage, on disk in the per-user folder, and not session storage', async () => {
    const page = await open({ localStorage: { k: 'L' }, sessionStorage: { k: 'S' } });
    expect(await storage(page)).toEqual({ local: 'L', session: 'S' });

    await page.evaluate(() => localStorage.setItem('k', 'written'));
    await page.restart();
    expect(await storage(page)).toEqual({ local: 'written', session: null });
    // The program names its storage folder after its identifier, under the user's data folder.
    expect(filesUnder(join(page.profile.data, 'com.rookvale.tech')).some((f) => /localstorage/i.test(f))).toBe(true);
    expect(filesUnder(page.profile.data).every((f) => f.startsWith('com.rookvale.tech/'))).toBe(true);

    const other = await open();
    expect(await storage(other)).toEqual({ local: null, session: null });
  });

  it('collects the page’s uncaught errors and takes screenshots of the 1440 by 900 page', async () => {
    const page = await open();
    await page.waitFor(byText('h2.tab-title', 'Access'));
    expect(page.pageErrors()).toEqual([]);
    await page.evaluate(() => {
      setTimeout(() => {
        throw new Error('boom');
      });
      void Promise.reject(new Error('nobody listens'));
    });
    // Errors reach the driver with the next call into the page.
    const errorsAfterACall = async (): Promise<number> => {
      await page.count('body');
      return page.pageErrors().length;
    };
    await expect.poll(errorsAfterACall).toBe(2);
    expect([...page.pageErrors()].sort()).toEqual(['Error: boom', 'Error: nobody listens']);

    const png = await page.screenshot();
    expect(png.subarray(1, 4).toString()).toBe('PNG');
    expect([png.readUInt32BE(16), png.readUInt32BE(20)]).toEqual([1440, 900]);
  });

  it('types, presses keys and empties a field as a user would, and evaluates expressions', async () => {
    const page = await open();
    const box = '.tab-body input[type="search"]';
    const value = (): Promise<string> =>
      page.evaluate(() => document.querySelector<HTMLInputElement>('.tab-body input[type="search"]')!.value);
    await page.fill(box, 'abc');
    expect(await value()).toBe('abc');
    await page.press('Backspace');
    expect(await value()).toBe('ab');
    await page.press('ArrowLeft', box);
    await page.press('x');
    expect(await value()).toBe('axb');
    await page.fill(box, '');
    expect(await value()).toBe('');
    expect(await page.evaluate<string>('document.title')).toBe('RookVale Technician Console');
    expect(await page.evaluate<number>('() => 6 * 7')).toBe(42);
    await expect(page.evaluate(() => Promise.reject(new TypeError('refused')))).rejects.toThrow(
      'in the page: TypeError: refused',
    );
  });

  it('refuses any other call while a dialog is open, naming acceptDialog', async () => {
    const page = await open();
    await page.waitFor(byText('h2.tab-title', 'Access'));
    await page.evaluate(() => {
      const button = document.createElement('button');
      button.id = 'e2e-alert';
      button.textContent = 'Alert';
      button.style.cssText = 'position:fixed;top:200px;left:200px;z-index:9999';
      button.addEventListener('click', () => alert('left open'));
      document.body.append(button);
    });
    await page.click('#e2e-alert');
    await expect(page.count('body')).rejects.toThrow(/a dialog of the page was open .*page\.acceptDialog\(\)/);
    // WebKit dismissed it on the way: the page answers again.
    expect(await page.count('#e2e-alert')).toBe(1);
  });

  it('refuses to open windows it cannot honour, naming the option', async () => {
    await expect(open({ refuseStorage: { local: 'all' } })).rejects.toThrow(/refused storage/);
    await expect(open({ colorScheme: 'dark' })).rejects.toThrow(/dark desktop preference/);
    await expect(open({ viewport: { width: 1024, height: 320 } })).rejects.toThrow(/1440 by 900/);
    await expect(open({ clock: '2026-09-20T12:00:00Z' })).rejects.toThrow(/a fixed clock/);
  });

  it.skipIf(!existsSync(releaseProgram))(
    'gives up on the release program, which allows no automation, and leaves none of it running',
    async () => {
      const before = runningCopiesOf(releaseProgram);
      // Asked for by name, the program is refused at once: it names no automation session.
      const release = await startShell({ binary: releaseProgram, sessionTimeoutMs: 3000 });
      try {
        await expect(release.open()).rejects.toThrow(
          /could not be started for automation: POST \/session: session not created/,
        );
      } finally {
        await release.close();
      }
      // Asked for by no name, the new-session request never gets an answer: the timeout ends it.
      const home = mkdtempSync(join(tmpdir(), 'e2e-release-'));
      const server = await WebDriverServer.start({
        ...process.env,
        HOME: home,
        XDG_DATA_HOME: home,
        XDG_CACHE_HOME: home,
        XDG_CONFIG_HOME: home,
      });
      try {
        const started = Date.now();
        const attempt = WebDriverSession.create(
          server.baseUrl,
          { 'webkitgtk:browserOptions': { binary: releaseProgram, args: [] } },
          { timeoutMs: 2000 },
        );
        await expect(attempt).rejects.toMatchObject({ code: 'timeout' });
        expect(Date.now() - started).toBeLessThan(4000);
      } finally {
        await server.stop();
        rmSync(home, { recursive: true, force: true });
      }
      expect(runningCopiesOf(releaseProgram).filter((pid) => !before.includes(pid))).toEqual([]);
    },
  );
});
