// e2e-targets: chromium shell
// Flows where the engine or the program around the console matters: start-up on the
// program's own origin, locale collation, canvas drawing, the clipboard in a secure
// context, and web storage across a real close and start of the program. They run in
// both targets; where the shell differs (no server: every /api/v1 path answers the
// console document with status 200), the test says so.

import { inflateSync } from 'node:zlib';
import { describe, expect, it } from 'vitest';
import { byText, useConsole, type Agent, type ConsolePage } from './harness';

const h = useConsole();

const railBadge = (tooltip: string): string => `nav.rail button.rail-item[title="${tooltip}"] .rail-badge`;
const rows = '.tab-body [role="table"][aria-label="Endpoints"] .grid-body .grid-row[data-row]';
const hostCells = `${rows} .grid-td:nth-child(2)`;
const countText = '.tab-body .toolbar [role="status"]';
const banner = '.error-banner';
const seedNote = byText('.tab-body .toolbar .muted', '(offline seed — server unreachable)');
const refresh = byText('.tab-body .toolbar button', 'Refresh');
const dialogTitle = '.modal-backdrop .modal h3';
const frameLog = '.modal .frame-log';
const themeButton = 'button.theme-toggle';

const agent = (hostname: string): Agent => ({
  machine_id: `m-${hostname.toLowerCase()}`,
  hostname,
  tags: [],
  version: '0.1.1',
  status: 'online',
});

/**
 * Makes GET /agents answer `agents` and presses Refresh. Chromium: the stand-in answers.
 * The shell has no server (its scheme answers the console document), so the list is
 * handed to the page's fetch for that one path; every other request still reaches the
 * program's scheme.
 */
async function serveEndpoints(page: ConsolePage, agents: Agent[]): Promise<void> {
  if (page.target === 'shell') {
    await page.evaluate((list) => {
      const real = window.fetch.bind(window);
      window.fetch = (input, init) => {
        const url = new URL(input instanceof Request ? input.url : String(input), location.href);
        const method = init?.method ?? (input instanceof Request ? input.method : 'GET');
        if (url.pathname === '/api/v1/agents' && method === 'GET') {
          return Promise.resolve(
            new Response(JSON.stringify(list), { status: 200, headers: { 'Content-Type': 'application/json' } }),
          );
        }
        return real(input, init);
      };
    }, agents);
  } else {
    await h.standIn.setAgents({ agents });
  }
  await page.click(refresh);
  await expect.poll(() => page.text(countText)).toBe(`${agents.length} endpoint${agents.length === 1 ? '' : 's'}`);
}

/** The theme as shown: root attribute, page colour, top-bar button text and what is stored. */
function shownTheme(
  page: ConsolePage,
): Promise<{ attr: string | null; surface: string; button: string; stored: string | null }> {
  return page.evaluate(() => ({
    attr: document.documentElement.getAttribute('data-theme'),
    surface: getComputedStyle(document.body).backgroundColor,
    button: Array.from(document.querySelector('button.theme-toggle')?.childNodes ?? [])
      .filter((n) => n.nodeType === Node.TEXT_NODE)
      .map((n) => n.textContent)
      .join(''),
    stored: localStorage.getItem('rookvale_theme'),
  }));
}
const dark = { attr: 'dark', surface: 'rgb(15, 18, 22)', button: 'Light mode', stored: 'dark' };
const light = { attr: 'light', surface: 'rgb(238, 241, 245)', button: 'Dark mode', stored: 'light' };

interface Box {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

/** The pixels of an 8-bit RGB or RGBA PNG (what both targets' screenshots are). */
function decodePng(png: Buffer): { width: number; height: number; count(box: Box, rgb: number[]): number } {
  let width = 0;
  let height = 0;
  let format = '';
  const data: Buffer[] = [];
  for (let pos = 8; pos < png.length; ) {
    const length = png.readUInt32BE(pos);
    const type = png.toString('latin1', pos + 4, pos + 8);
    const chunk = png.subarray(pos + 8, pos + 8 + length);
    if (type === 'IHDR')
      [width, height, format] = [chunk.readUInt32BE(0), chunk.readUInt32BE(4), `${chunk[8]}/${chunk[9]}/${chunk[12]}`];
    if (type === 'IDAT') data.push(chunk);
    pos += 12 + length;
  }
  if (format !== '8/2/0' && format !== '8/6/0')
    throw new Error(`unexpected PNG format (depth/colour/interlace) ${format}`);
  const bpp = format === '8/6/0' ? 4 : 3;
  const stride = width * bpp;
  const raw = inflateSync(Buffer.concat(data));
  const px = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    for (let i = 0; i < stride; i++) {
      const a = i >= bpp ? px[y * stride + i - bpp] : 0;
      const b = y > 0 ? px[(y - 1) * stride + i] : 0;
      const c = i >= bpp && y > 0 ? px[(y - 1) * stride + i - bpp] : 0;
      const p = a + b - c;
      const paeth =
        Math.abs(p - a) <= Math.abs(p - b) && Math.abs(p - a) <= Math.abs(p - c)
          ? a
          : Math.abs(p - b) <= Math.abs(p - c)
            ? b
            : c;
      const predictor = [0, a, b, (a + b) >> 1, paeth][filter] ?? 0;
      px[y * stride + i] = (raw[y * (stride + 1) + 1 + i] + predictor) & 255;
    }
  }
  return {
    width,
    height,
    count(box, [r, g, b]) {
      let n = 0;
      for (let y = box.top; y < box.bottom; y++) {
        for (let x = box.left; x < box.right; x++) {
          const i = y * stride + x * bpp;
          if (Math.abs(px[i] - r) < 40 && Math.abs(px[i + 1] - g) < 40 && Math.abs(px[i + 2] - b) < 40) n++;
        }
      }
      return n;
    },
  };
}

describe('the console in its engine', () => {
  it('starts on Access with the rail badges; the list loads, or in the shell falls back to the demo endpoints', async () => {
    const page = await h.open();
    await page.waitFor(refresh);
    expect(await page.text('h2.tab-title')).toBe('Access');
    expect(await page.attribute('nav.rail button.rail-item[title="Access"]', 'aria-current')).toBe('true');
    expect(await page.text(railBadge('Notify'))).toBe('2');
    if (page.target === 'shell') {
      // The Access badge counts the sessions of the endpoints listed: the built-in ones here.
      await expect.poll(() => page.text(railBadge('Access'))).toBe('4');
      // The shell answers GET /agents with the console document (status 200): no server answered.
      await expect.poll(() => page.text(countText)).toBe('4 endpoints');
      expect(await page.text(banner)).toBe('No server answered GET /agents (the answer was a page, not JSON)');
      // The program's normal state: drawn calm, the reason in smaller type, not as a refusal.
      expect(await page.text('.tab-body .error-banner.offline .banner-reason')).toBe(
        '(the answer was a page, not JSON)',
      );
      expect(await page.isVisible(seedNote)).toBe(true);
    } else {
      await expect.poll(() => page.text(countText)).toBe('12 endpoints');
      expect(await page.count(railBadge('Access'))).toBe(0);
      expect(await page.count(banner)).toBe(0);
      expect(await page.count(seedNote)).toBe(0);
    }
    expect(await page.title()).toBe('RookVale Technician Console');
  });

  it('is a secure context on its own origin, in en-US and UTC; /api/v1 answers as the target does', async () => {
    const page = await h.open();
    const seen = await page.evaluate(async () => {
      const answer = await fetch('/api/v1/agents');
      return {
        secure: window.isSecureContext,
        clipboard: typeof navigator.clipboard?.writeText,
        language: navigator.language,
        zone: Intl.DateTimeFormat().resolvedOptions().timeZone,
        origin: location.origin,
        status: answer.status,
        type: answer.headers.get('content-type'),
        body: (await answer.text()).slice(0, 15),
      };
    });
    expect(seen).toMatchObject({ secure: true, clipboard: 'function', language: 'en-US', zone: 'UTC', status: 200 });
    if (page.target === 'shell') {
      expect(seen).toMatchObject({ origin: 'rookvale-asset://console', body: '<!doctype html>' });
      expect(seen.type).toMatch(/^text\/html/);
    } else {
      expect(seen.origin).toBe(h.standIn.origin);
      expect(seen.type).toMatch(/^application\/json/);
    }
  });

  /** A button of the test's own, on top of the console: a click carries a user gesture, a script does not. */
  const addButton = (page: ConsolePage, id: string, action: 'copy' | 'alert'): Promise<void> =>
    page.evaluate(
      ([id, action]) => {
        const button = document.createElement('button');
        button.id = id;
        button.textContent = id;
        button.style.cssText = 'position:fixed;top:200px;left:200px;z-index:9999';
        button.addEventListener('click', () => {
          if (action === 'alert') {
            button.dataset.outcome = 'showing';
            alert('Copied to the clipboard.');
            button.dataset.outcome = 'accepted';
            return;
          }
          navigator.clipboard.writeText('rookvale://present/s-1?code=123-456 — Éclair').then(
            () => (button.dataset.outcome = 'written'),
            (e: Error) => (button.dataset.outcome = e.name),
          );
        });
        document.body.append(button);
      },
      [id, action],
    );

  it('writes the clipboard from a click, as later copy buttons will, and the test reads it back', async () => {
    const page = await h.open();
    await page.waitFor(refresh);
    expect(await page.clipboardText()).toBe('');
    await addButton(page, 'e2e-copy', 'copy');
    await page.click('#e2e-copy');
    await expect.poll(() => page.attribute('#e2e-copy', 'data-outcome')).toBe('written');
    expect(await page.clipboardText()).toBe('rookvale://present/s-1?code=123-456 — Éclair');
  });

  it('hands an alert’s message to the test, which accepts it; the page goes on after it', async () => {
    const page = await h.open();
    await page.waitFor(refresh);
    await addButton(page, 'e2e-alert', 'alert');
    await page.click('#e2e-alert');
    expect(await page.acceptDialog()).toBe('Copied to the clipboard.');
    expect(await page.attribute('#e2e-alert', 'data-outcome')).toBe('accepted');
    await page.click('#e2e-alert');
    expect(await page.acceptDialog()).toBe('Copied to the clipboard.');
    await expect(page.acceptDialog({ timeout: 300 })).rejects.toThrow('no dialog showed within 300 ms');
  });

  it('sorts endpoint names in the user’s language, numbers by value, and narrows them by search', async () => {
    const page = await h.open();
    await page.waitFor(refresh);
    await serveEndpoints(page, ['ws-10', 'Ws-9', 'delta', 'Éclair', 'alpha', 'Beta'].map(agent));
    // Not code-point order (capitals first, accented last, ws-10 before Ws-9).
    expect(await page.texts(hostCells)).toEqual(['alpha', 'Beta', 'delta', 'Éclair', 'Ws-9', 'ws-10']);
    await page.fill('.tab-body input[type="search"]', 'WS');
    await expect.poll(() => page.texts(hostCells)).toEqual(['Ws-9', 'ws-10']);
    expect(await page.text(countText)).toBe('2 endpoints');
  });

  it('Connect opens the session window with its frame log and draws its stage', async () => {
    const page = await h.open();
    await page.waitFor(refresh);
    await serveEndpoints(page, [agent('ws-101')]);
    await page.click(byText(`${rows} button`, 'Connect'));
    if (page.target === 'shell') {
      // The shell answers POST /sessions with the console document: no server answered, so a
      // stub grant, and the window itself says so.
      expect(await page.text(dialogTitle)).toMatch(/^Remote session — access · stub-m-ws-101-\d+$/);
      expect(await page.text('.modal .stub-notice')).toBe(
        'Stub session, nothing is connected: No server answered POST /sessions (the answer was a page, not JSON). What you do here is only logged.',
      );
      expect(await page.count(byText('.modal .tr-msg', 'not connected (view-only).', false))).toBe(1);
    } else {
      expect(await page.text(dialogTitle)).toBe('Remote session — access · sess-2001');
      expect(await page.count(banner)).toBe(0);
      expect(await page.count(byText('.modal .tr-msg', 'Connected to sess-2001 (view-only).', false))).toBe(1);
    }
    expect(await page.text(frameLog)).toBe('— no frames yet —');

    await page.click('.modal button.tool-btn[title="Send Ctrl+Alt+Del"]');
    await expect.poll(() => page.count(`${frameLog} > div`)).toBe(6);
    const lines = await page.texts(`${frameLog} > div`);
    // The payload's JSON cut at 60 characters, inside the mods list.
    expect(lines[0]).toBe('ch2 · input · key · {"kind":"key","code":"ControlLeft","down":true,"mods":["ctrl');
    expect(lines[5]).toBe('ch2 · input · key · {"kind":"key","code":"ControlLeft","down":false,"mods":[]}');
    expect(lines.every((l) => l.startsWith('ch2 · input · key · '))).toBe(true);

    // What the 2D context drew: black ground, the blue caption near y 352, the grey status line near y 376.
    const stage = (): Promise<Record<string, number>> =>
      page.evaluate(() => {
        const canvas = document.querySelector<HTMLCanvasElement>('.modal canvas.session-canvas')!;
        const { data, width } = canvas.getContext('2d')!.getImageData(0, 0, canvas.width, canvas.height);
        const near = (i: number, [r, g, b]: number[]): boolean =>
          Math.abs(data[i] - r) < 24 && Math.abs(data[i + 1] - g) < 24 && Math.abs(data[i + 2] - b) < 24;
        const count = (rgb: number[], top: number, bottom: number): number => {
          let n = 0;
          for (let y = top; y < bottom; y++) for (let x = 0; x < width; x++) if (near((y * width + x) * 4, rgb)) n++;
          return n;
        };
        return {
          size: canvas.width * 10_000 + canvas.height,
          black: count([0, 0, 0], 0, 300),
          blue: count([76, 139, 245], 330, 358),
          grey: count([147, 161, 177], 362, 380),
          red: count([248, 81, 73], 340, 366),
        };
      });
    const drawn = await stage();
    expect(drawn.size).toBe(1280 * 10_000 + 720);
    expect(drawn.black).toBe(1280 * 300);
    expect(drawn.blue).toBeGreaterThan(200);
    expect(drawn.grey).toBeGreaterThan(100);
    expect(drawn.red).toBe(0);
    // And on screen: the window's pixels where the canvas stands show the caption and status line.
    const box = await page.evaluate(() => {
      const r = document.querySelector('.modal canvas.session-canvas')!.getBoundingClientRect();
      return {
        left: Math.ceil(r.left),
        top: Math.ceil(r.top),
        right: Math.floor(r.right),
        bottom: Math.floor(r.bottom),
      };
    });
    const shot = decodePng(await page.screenshot());
    expect(shot.count(box, [0, 0, 0])).toBeGreaterThan(((box.right - box.left) * (box.bottom - box.top)) / 2);
    expect(shot.count(box, [76, 139, 245])).toBeGreaterThan(20);
    expect(shot.count(box, [147, 161, 177])).toBeGreaterThan(10);

    await page.click('.modal button.tool-btn[title="Blank the remote screen"]');
    await expect.poll(async () => (await stage()).red).toBeGreaterThan(200);
    expect(await stage()).toMatchObject({ blue: 0, grey: 0 });
    expect(await page.texts(`${frameLog} > div`)).toHaveLength(7);

    await page.click(byText('.modal button', 'End session'));
    await page.waitFor('.modal-backdrop', { state: 'detached' });
  });

  it('keeps the theme, the session defaults chosen in Options and the last section after the program is closed and started again', async () => {
    const page = await h.open();
    await page.click('nav.rail button.rail-item[title="Options"]');
    await page.click(byText('.tab-body .toggle-group[aria-label="Theme"] button', 'Dark', false));
    expect(await shownTheme(page)).toEqual(dark);
    const autoRecord = byText('.tab-body label.check', 'Auto-record every session');
    const ticked = (): Promise<boolean[]> =>
      page.evaluate(() =>
        Array.from(document.querySelectorAll<HTMLInputElement>('.tab-body label.check input')).map((b) => b.checked),
      );
    await page.click(autoRecord);
    expect(await ticked()).toEqual([true, true, true]);
    // Closed at once: what was chosen must not be lost with the program.
    await page.restart();
    await page.waitFor(themeButton);
    expect(await shownTheme(page)).toEqual(dark);
    expect(await page.text('h2.tab-title')).toBe('Options');
    await page.waitFor(autoRecord);
    expect(await ticked()).toEqual([true, true, true]);

    await page.click(themeButton);
    expect(await shownTheme(page)).toEqual(light);
    await page.restart();
    await page.waitFor(themeButton);
    expect(await shownTheme(page)).toEqual(light);
  });
});
