#!/usr/bin/env node
// Benchmark of the Access view with large fleets: in headless Chromium against the REST
// stand-in serving the built console (dist/), for 1,000, 10,000 and 100,000 endpoints it measures
// the first render (navigation start to the full list on screen) and the time from each
// keystroke in the search box to the updated list on screen.
//
//   npx vite build && node bench/access-fleet.mjs [--rounds 3] [--counts 1000,10000,100000]
//
// A benchmark, not a test: it prints figures next to the targets (a keystroke's median at
// most 50 ms, its worst at most 100 ms) and exits 0.

import { generateAgents } from '../server/data.mjs';
import { median, option, setFleet, withConsole } from './bench-kit.mjs';

const targetMedianMs = 50;
/** The command palette answers each keystroke within this, at any fleet size. */
const targetPaletteMs = 50;
// Typed into the palette one key at a time: an endpoint's name, a section, a machine id.
const paletteKeys = ['h', 'o', 's', 't', '-', '1', '2', 'Backspace', 'Backspace', 'm', '-', '4', '2'];
const targetWorstMs = 100;
const rounds = Number(option('rounds', '3'));
const counts = option('counts', '1000,10000,100000').split(',').map(Number);

// Typed one key at a time; digits narrow the list step by step and Backspace widens it again.
const keys = [
  '1',
  '2',
  '3',
  'Backspace',
  'Backspace',
  'Backspace',
  '7',
  '0',
  'Backspace',
  'Backspace',
  'e',
  'n',
  'g',
  '-',
  'w',
  's',
  'Backspace',
  'Backspace',
  'Backspace',
  'Backspace',
  'Backspace',
  'Backspace',
];

/** How many generated endpoints a query keeps, as the console's search does (no telemetry IPs). */
function expectedCount(agents, query) {
  const q = query.toLowerCase();
  if (q === '') return agents.length;
  let n = 0;
  for (const a of agents) if ([a.hostname, a.machine_id, a.tags.join(' '), ''].join(' ').toLowerCase().includes(q)) n++;
  return n;
}

// The count as the console writes it, in the locale of the bench's windows (en-US: "10,000 endpoints").
const countText = (n) => `${n.toLocaleString('en-US')} endpoint${n === 1 ? '' : 's'}`;

// In the page: resolves with the time from the next keydown to the first frame drawn after
// the field's input was handled (the palette answers within the input event).
function armPaletteKey() {
  window.__paletteKey = new Promise((resolve) => {
    window.addEventListener(
      'keydown',
      () => {
        const t0 = performance.now();
        requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - t0)));
      },
      { capture: true, once: true },
    );
  });
}

// In the page: resolves with the times from the next keydown to the update of the list in
// the document (commit) and to the first frame drawn after it (shown).
function armKeystroke(expected) {
  window.__keystroke = new Promise((resolve) => {
    let t0 = 0;
    const count = () => document.querySelector('.tab-body .toolbar [role="status"]')?.textContent;
    const observer = new MutationObserver(() => {
      if (t0 && count() === expected) {
        observer.disconnect();
        const commit = performance.now() - t0;
        requestAnimationFrame(() => setTimeout(() => resolve({ commit, shown: performance.now() - t0 })));
      }
    });
    window.addEventListener(
      'keydown',
      () => {
        t0 = performance.now();
        observer.observe(document.body, { subtree: true, childList: true, characterData: true });
      },
      { capture: true, once: true },
    );
  });
}

async function measureFleet(browser, origin, n) {
  await setFleet(origin, n);
  const agents = generateAgents(n);
  const firstRenders = [];
  const keystrokes = [];
  const commits = [];
  const paletteOpens = [];
  const paletteTimes = [];
  for (let round = 0; round < rounds; round++) {
    const context = await browser.newContext({
      locale: 'en-US',
      timezoneId: 'UTC',
      viewport: { width: 1440, height: 900 },
    });
    const page = await context.newPage();
    await page.goto(origin);
    await page.waitForFunction(
      (text) => document.querySelector('.tab-body .toolbar [role="status"]')?.textContent === text,
      countText(n),
      { timeout: 60_000 },
    );
    firstRenders.push(
      await page.evaluate(
        () => new Promise((r) => requestAnimationFrame(() => setTimeout(() => r(performance.now())))),
      ),
    );

    const box = page.locator('.tab-body input[type="search"]');
    await box.focus();
    let query = '';
    for (const key of keys) {
      const next = key === 'Backspace' ? query.slice(0, -1) : query + key;
      const before = expectedCount(agents, query);
      const after = expectedCount(agents, next);
      query = next;
      if (after === before) {
        // The list does not change, so there is nothing to time: type it and let it settle.
        await page.keyboard.press(key);
        await page.waitForTimeout(50);
        continue;
      }
      await page.evaluate(armKeystroke, countText(after));
      await page.keyboard.press(key);
      const { commit, shown } = await page.evaluate(() => window.__keystroke);
      commits.push(commit);
      keystrokes.push(shown);
    }

    // The command palette over the same fleet: from Ctrl+K to the list of commands drawn,
    // then each key typed into its field.
    const opened = await page.evaluate(() => {
      const t0 = performance.now();
      document.dispatchEvent(new KeyboardEvent('keydown', { key: 'k', code: 'KeyK', ctrlKey: true, bubbles: true }));
      return new Promise((r) => requestAnimationFrame(() => setTimeout(() => r(performance.now() - t0))));
    });
    paletteOpens.push(opened);
    await page.locator('.palette input').waitFor();
    for (const key of paletteKeys) {
      await page.evaluate(armPaletteKey);
      await page.keyboard.press(key);
      paletteTimes.push(await page.evaluate(() => window.__paletteKey));
    }
    await context.close();
  }
  return {
    n,
    firstRender: median(firstRenders),
    commit: median(commits),
    keystroke: median(keystrokes),
    worst: Math.max(...keystrokes),
    samples: keystrokes.length,
    paletteOpen: median(paletteOpens),
    palette: median(paletteTimes),
    paletteWorst: Math.max(...paletteTimes),
  };
}

async function report(browser, origin) {
  const results = [];
  for (const n of counts) results.push(await measureFleet(browser, origin, n));
  const fmt = (ms) => `${ms.toFixed(1)} ms`.padStart(10);
  console.log(
    `Access view, headless Chromium, ${rounds} round(s) per fleet; targets: keystroke median at most ${targetMedianMs} ms, worst at most ${targetWorstMs} ms`,
  );
  console.log(
    `${'endpoints'.padEnd(10)}${'first render'.padStart(14)}${'in document'.padStart(13)}${'keystroke (median)'.padStart(20)}${'worst'.padStart(10)}${'samples'.padStart(9)}  targets`,
  );
  for (const r of results) {
    const verdict = r.keystroke <= targetMedianMs && r.worst <= targetWorstMs ? 'met' : 'MISSED';
    console.log(
      `${String(r.n).padEnd(10)}${fmt(r.firstRender).padStart(14)}${fmt(r.commit).padStart(13)}${fmt(r.keystroke).padStart(20)}${fmt(r.worst)}${String(r.samples).padStart(9)}  ${verdict}`,
    );
  }
  console.log(`Command palette (Ctrl+K); target: each keystroke answered within ${targetPaletteMs} ms`);
  console.log(
    `${'endpoints'.padEnd(10)}${'open'.padStart(12)}${'keystroke (median)'.padStart(20)}${'worst'.padStart(10)}  target`,
  );
  for (const r of results) {
    const verdict = r.paletteWorst <= targetPaletteMs ? 'met' : 'MISSED';
    console.log(
      `${String(r.n).padEnd(10)}${fmt(r.paletteOpen).padStart(12)}${fmt(r.palette).padStart(20)}${fmt(r.paletteWorst)}  ${verdict}`,
    );
  }
}

await withConsole(report);
