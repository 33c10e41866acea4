// The Chromium driver itself, against a small fixture page instead of the console, so
// that feature tests can rely on what each driver call does.

import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, afterEach, beforeAll, describe, expect, it } from 'vitest';
import { startChromium } from './chromium';
import { byText, type ConsoleDriver, type ConsolePage, type OpenOptions, type StorageRefusal } from './driver';
import { e2eTarget } from './harness';

const fixture = `<!doctype html>
<html lang="en"><head><meta charset="UTF-8"><title>fixture</title></head>
<body>
  <div id="root">
    <button class="btn" id="show">Refresh</button>
    <button class="btn secondary">Refresh all</button>
    <input id="q" aria-label="Search">
    <p id="echo"></p>
    <p id="later" hidden>Loaded <b>12</b>
       endpoints</p>
  </div>
  <script>
    window.atLoad = { local: null, session: null };
    try { atLoad.local = localStorage.getItem('k'); atLoad.session = sessionStorage.getItem('k'); } catch (e) { atLoad.error = e.name; }
    var q = document.getElementById('q'), echo = document.getElementById('echo');
    q.addEventListener('input', function () { echo.textContent = 'typed ' + q.value; });
    q.addEventListener('keydown', function (e) { if (e.key === 'Enter') echo.textContent = 'entered ' + q.value; });
    document.getElementById('show').addEventListener('click', function () {
      setTimeout(function () { document.getElementById('later').hidden = false; }, 200);
    });
  </script>
</body></html>`;

describe.skipIf(e2eTarget !== 'chromium')('the Chromium driver', () => {
  let dir: string;
  let driver: ConsoleDriver;
  let pages: ConsolePage[] = [];

  beforeAll(async () => {
    dir = mkdtempSync(join(tmpdir(), 'e2e-fixture-'));
    writeFileSync(join(dir, 'index.html'), fixture);
    driver = await startChromium(dir);
  });
  afterAll(async () => {
    await driver?.close();
    if (dir) rmSync(dir, { recursive: true, force: true });
  });
  afterEach(async () => {
    await Promise.all(pages.map((p) => p.close()));
    pages = [];
    await driver.standIn?.reset();
  });
  const open = async (options?: OpenOptions): Promise<ConsolePage> => {
    const p = await driver.open(options);
    pages.push(p);
    return p;
  };

  it('finds elements by CSS and by text, and acts on them as a user would', async () => {
    const page = await open();
    expect(await page.count('button.btn')).toBe(2);
    expect(await page.count(byText('button', 'Refresh'))).toBe(1);
    expect(await page.count(byText('button', 'Refresh', false))).toBe(2);
    expect(await page.isVisible('#later')).toBe(false);

    await page.click(byText('button', 'Refresh'));
    await page.waitFor('#later');
    expect(await page.text('#later')).toBe('Loaded 12 endpoints');
    expect(await page.texts('button')).toEqual(['Refresh', 'Refresh all']);
    expect(await page.attribute('#q', 'aria-label')).toBe('Search');
    expect(await page.attribute('#q', 'placeholder')).toBeNull();

    await page.fill('#q', 'disk');
    expect(await page.text('#echo')).toBe('typed disk');
    await page.press('Enter', '#q');
    expect(await page.text('#echo')).toBe('entered disk');
  });

  it('reports what it waited for when an element never shows', async () => {
    const page = await open();
    await expect(page.waitFor('#nothing', { timeout: 300 })).rejects.toThrow(/#nothing to be visible \(0 match now\)/);
    await expect(page.click(byText('button', 'Nope'), { timeout: 300 })).rejects.toThrow(/button with text "Nope"/);
  });

  it('runs in en-US and UTC, at the window size, and takes screenshots', async () => {
    const page = await open();
    expect(
      await page.evaluate(() => [
        navigator.language,
        Intl.DateTimeFormat().resolvedOptions().timeZone,
        innerWidth,
        innerHeight,
      ]),
    ).toEqual(['en-US', 'UTC', 1440, 900]);
    expect((await page.screenshot()).subarray(1, 4).toString()).toBe('PNG');
  });

  it('stops the page clock at the given time, after reloads and restarts too, while timers still run', async () => {
    const now = (): Promise<[number, string]> => page.evaluate(() => [Date.now(), new Date().toISOString()]);
    const page = await open({ clock: '2026-09-20T12:00:00Z' });
    const fixed: [number, string] = [Date.parse('2026-09-20T12:00:00Z'), '2026-09-20T12:00:00.000Z'];
    expect(await now()).toEqual(fixed);
    expect(await page.evaluate(() => new Promise((done) => setTimeout(() => done(Date.now()), 50)))).toBe(fixed[0]);
    await page.reload();
    expect(await now()).toEqual(fixed);
    await page.restart();
    expect(await now()).toEqual(fixed);

    const running = await open();
    expect(Math.abs((await running.evaluate(() => Date.now())) - Date.now())).toBeLessThan(60_000);
  });

  it('puts storage entries in place before the page runs, once', async () => {
    const page = await open({ localStorage: { k: 'L' }, sessionStorage: { k: 'S' } });
    expect(await page.evaluate(() => (window as unknown as { atLoad: unknown }).atLoad)).toEqual({
      local: 'L',
      session: 'S',
    });

    await page.evaluate(() => localStorage.setItem('k', 'written'));
    await page.reload();
    expect(await page.evaluate(() => (window as unknown as { atLoad: unknown }).atLoad)).toEqual({
      local: 'written',
      session: 'S',
    });

    await page.restart();
    expect(await page.evaluate(() => (window as unknown as { atLoad: unknown }).atLoad)).toEqual({
      local: 'written',
      session: null,
    });

    const other = await open();
    expect(await other.evaluate(() => localStorage.length)).toBe(0);
  });

  const storageProbe = (): Record<string, string> => {
    const outcome = (f: () => unknown): string => {
      try {
        f();
        return 'ok';
      } catch (e) {
        return (e as DOMException).name;
      }
    };
    return {
      localGet: outcome(() => localStorage.getItem('x')),
      localSet: outcome(() => localStorage.setItem('x', '1')),
      sessionGet: outcome(() => sessionStorage.getItem('x')),
      sessionSet: outcome(() => sessionStorage.setItem('x', '1')),
    };
  };

  it.each<[string, { local?: StorageRefusal; session?: StorageRefusal }, Record<string, string>]>([
    [
      'local missing',
      { local: 'missing' },
      { localGet: 'SecurityError', localSet: 'SecurityError', sessionGet: 'ok', sessionSet: 'ok' },
    ],
    [
      'local refusing reads',
      { local: 'read' },
      { localGet: 'SecurityError', localSet: 'ok', sessionGet: 'ok', sessionSet: 'ok' },
    ],
    [
      'local refusing writes',
      { local: 'write' },
      { localGet: 'ok', localSet: 'QuotaExceededError', sessionGet: 'ok', sessionSet: 'ok' },
    ],
    [
      'session refusing all',
      { session: 'all' },
      { localGet: 'ok', localSet: 'ok', sessionGet: 'SecurityError', sessionSet: 'QuotaExceededError' },
    ],
  ])('refuses storage: %s, after reloads too', async (_name, refuseStorage, expected) => {
    const page = await open({ refuseStorage, localStorage: { k: 'L' } });
    expect(await page.evaluate(storageProbe)).toEqual(expected);
    await page.reload();
    expect(await page.evaluate(storageProbe)).toEqual(expected);
  });

  it('collects uncaught errors and unhandled rejections of the page', async () => {
    const page = await open();
    await page.evaluate(() => {
      setTimeout(() => {
        throw new Error('boom');
      });
      void Promise.reject(new Error('nobody listens'));
    });
    await expect.poll(() => page.pageErrors().length).toBe(2);
    expect([...page.pageErrors()].sort()).toEqual(['Error: boom', 'Error: nobody listens']);
  });

  // What the console's REST client sees of each stand-in failure, in this browser.
  it.each([
    [
      'an error member',
      { status: 503, body: { error: 'maintenance' } },
      { status: 503, statusText: 'Service Unavailable', text: '{"error":"maintenance"}' },
    ],
    ['an empty status text', { status: 503, statusText: '' }, { status: 503, statusText: '', text: '' }],
    [
      'a plain-text body',
      { status: 500, text: 'upstream down' },
      { status: 500, statusText: 'Internal Server Error', text: 'upstream down' },
    ],
    ['a dropped connection', { drop: true }, 'TypeError'],
  ])('passes a failure with %s to the page as it is', async (_name, rule, expected) => {
    const page = await open();
    const standIn = driver.standIn!;
    await standIn.fail({ path: '/agents', ...rule });
    const seen = await page.evaluate(async () => {
      try {
        const res = await fetch('/api/v1/agents');
        return { status: res.status, statusText: res.statusText, text: await res.text() };
      } catch (e) {
        return (e as Error).name;
      }
    });
    expect(seen).toEqual(expected);
  });

  it('drops exactly `times` requests even on a reused connection', async () => {
    const page = await open();
    const standIn = driver.standIn!;
    const get = (): Promise<string> =>
      page.evaluate(() =>
        fetch('/api/v1/users').then(
          (r) => String(r.status),
          (e: Error) => e.name,
        ),
      );
    expect(await get()).toBe('200');
    await standIn.fail({ path: '/users', drop: true, times: 1 });
    expect([await get(), await get()]).toEqual(['TypeError', '200']);
    expect(await standIn.requests({ path: '/users' })).toHaveLength(3);
  });
});
