#!/usr/bin/env node
// Benchmark of a Toolboxes run on large fleets: in headless Chromium against the REST
// stand-in serving the built console (dist/), for 2,000 and 10,000 endpoints it selects
// all and runs Disk Cleanup, and measures
//   - the time from pressing Run to the last result on screen, beside the time the same
//     page needs to send the same requests and read their answers without the console
//     (the stand-in's own share: the run should be bounded by it, not by rendering);
//   - the longest main-thread task and the longest frame during the run (goal: none
//     longer than 100 ms);
//   - the time from a keystroke in the filter, typed during the run, to the filtered
//     list on screen.
//
//   npx vite build && node bench/toolboxes-run.mjs [--rounds 2] [--counts 2000,10000]
//
// A benchmark, not a test: it prints figures next to their references and exits 0.

import { loadavg } from 'node:os';
import { generateAgents } from '../server/data.mjs';
import { median, option, setFleet, withConsole } from './bench-kit.mjs';

const frameTargetMs = 100;
const rounds = Number(option('rounds', '2'));
const counts = option('counts', '2000,10000').split(',').map(Number);

const body = {
  script: 'ServerUtilsGetDiskUsage; cleanmgr /verylowdisk',
  entities: [],
  phase_hints: ['PRE:disk_usage', 'POST:log_file'],
};
const keys = ['9', '9', 'Backspace', 'Backspace'];
const table = '.tab-body [role="table"][aria-label="Endpoints"]';

/** The first machine id the console's filter keeps for a query (hostname, id, status, tags). */
function firstMatch(agents, query) {
  const q = query.trim().toLowerCase();
  const found = agents.find(
    (a) => q === '' || [a.hostname, a.machine_id, a.status, ...a.tags].join(' ').toLowerCase().includes(q),
  );
  return found?.machine_id ?? '';
}

// In the page, before Run is pressed: times the run from the press to the frame after the
// last result, and records every long task and the frame gaps meanwhile.
function armRun() {
  window.__run = new Promise((resolve) => {
    const longTasks = [];
    const observer = new PerformanceObserver((list) => {
      for (const e of list.getEntries()) longTasks.push(e);
    });
    observer.observe({ type: 'longtask' });
    let t0 = 0;
    let lastFrame = 0;
    let longestFrame = 0;
    let done = false;
    const frame = (now) => {
      if (lastFrame) longestFrame = Math.max(longestFrame, now - lastFrame);
      lastFrame = now;
      if (!done) requestAnimationFrame(frame);
    };
    const tally = () => document.querySelector('.tab-body p[role="status"]')?.textContent ?? '';
    const watch = new MutationObserver(() => {
      if (!t0 || !tally().endsWith(' 0 in flight.')) return;
      watch.disconnect();
      requestAnimationFrame(() =>
        setTimeout(() => {
          const t1 = performance.now();
          done = true;
          observer.disconnect();
          const during = longTasks.filter((e) => e.startTime >= t0 && e.startTime <= t1);
          resolve({
            runMs: t1 - t0,
            longestTask: Math.max(0, ...during.map((e) => e.duration)),
            longTasks: during.length,
            longestFrame,
            debug: during.map((e) => [Math.round(e.startTime - t0), Math.round(e.duration)]),
          });
        }),
      );
    });
    document.addEventListener(
      'click',
      (e) => {
        // The confirming dialog's Run starts a run on many endpoints.
        const button = e.target instanceof Element ? e.target.closest('button') : null;
        if (button?.textContent !== 'Run' || !button.closest('[role="dialog"]')) return;
        t0 = performance.now();
        requestAnimationFrame(frame);
        watch.observe(document.body, { subtree: true, childList: true, characterData: true });
      },
      { capture: true },
    );
  });
}

// In the page: resolves with the time from the next keydown to the frame after the first
// row shows the expected machine id.
function armKeystroke(expected) {
  window.__keystroke = new Promise((resolve) => {
    let t0 = 0;
    const first = () =>
      document.querySelector(
        '.tab-body [role="table"][aria-label="Endpoints"] .grid-body .grid-row[data-row] .grid-td:nth-child(3)',
      )?.textContent;
    const check = () => {
      if (first() !== expected) return requestAnimationFrame(check);
      requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - t0)));
    };
    window.addEventListener(
      'keydown',
      () => {
        t0 = performance.now();
        queueMicrotask(check);
      },
      { capture: true, once: true },
    );
  });
}

// In the page: the same requests, 200 in flight (more than the console keeps, so that
// the reference is the stand-in at its quickest; the browser refuses a couple of thousand
// outstanding ones), answers read, nothing drawn.
async function requestsAlone({ ids, body }) {
  const t0 = performance.now();
  let next = 0;
  let failed = 0;
  const worker = async () => {
    while (next < ids.length) {
      const id = ids[next++];
      await fetch(`/api/v1/agents/${encodeURIComponent(id)}/scripts`, {
        method: 'POST',
        headers: { 'Content-Type': 'application/json' },
        body: JSON.stringify(body),
      })
        .then((r) => r.json())
        .catch(() => failed++);
    }
  };
  await Promise.all(Array.from({ length: Math.min(200, ids.length) }, worker));
  return { ms: performance.now() - t0, failed };
}

/**
 * Traces the browser until `stop` is called, which resolves with the longest task of the
 * page's main thread by the processor time it took, and the processor time of all its tasks (wall-clock task lengths also count the
 * time the process waited for a processor, which on a busy machine says more about the
 * machine than about the console). Events are read as they come: a whole trace of a large
 * run does not fit in one string.
 */
async function traceLongestTask(browser) {
  const cdp = await browser.newBrowserCDPSession();
  const longest = new Map();
  const total = new Map();
  const mains = new Set();
  cdp.on('Tracing.dataCollected', ({ value }) => {
    for (const e of value) {
      const thread = `${e.pid}:${e.tid}`;
      if (e.ph === 'M' && e.name === 'thread_name' && e.args?.name === 'CrRendererMain') mains.add(thread);
      if (e.ph !== 'X' || e.name !== 'RunTask') continue;
      const ms = (e.tdur ?? e.dur ?? 0) / 1000;
      longest.set(thread, Math.max(longest.get(thread) ?? 0, ms));
      total.set(thread, (total.get(thread) ?? 0) + ms);
    }
  });
  await cdp.send('Tracing.start', {
    traceConfig: { includedCategories: ['disabled-by-default-devtools.timeline'] },
    transferMode: 'ReportEvents',
  });
  return async () => {
    const complete = new Promise((resolve) => cdp.once('Tracing.tracingComplete', resolve));
    await cdp.send('Tracing.end');
    await complete;
    await cdp.detach();
    const busiest = [...mains].sort((a, b) => (total.get(b) ?? 0) - (total.get(a) ?? 0))[0];
    return { longest: longest.get(busiest) ?? 0, total: total.get(busiest) ?? 0 };
  };
}

async function measureFleet(browser, origin, n) {
  await setFleet(origin, n);
  const agents = generateAgents(n);
  const results = {
    runs: [],
    alone: [],
    tasks: [],
    cpu: [],
    busy: [],
    busyAlone: [],
    frames: [],
    keystrokes: [],
    refused: 0,
    stubbed: 0,
  };
  for (let round = 0; round < rounds; round++) {
    const context = await browser.newContext({
      locale: 'en-US',
      timezoneId: 'UTC',
      viewport: { width: 1440, height: 900 },
    });
    const page = await context.newPage();
    await page.goto(origin);
    await page.click('.rail-item[title="Toolboxes"]');
    await page.waitForFunction(
      (text) => Array.from(document.querySelectorAll('.tab-body .toolbar .muted')).some((e) => e.textContent === text),
      `0 of ${n.toLocaleString('en-US')} selected`,
      { timeout: 60_000 },
    );

    // Traced as the run is, so that both carry the same cost of tracing.
    const stopAloneTrace = await traceLongestTask(browser);
    const alone = await page.evaluate(requestsAlone, { ids: agents.map((a) => a.machine_id), body });
    results.busyAlone.push((await stopAloneTrace()).total);
    results.alone.push(alone.ms);
    results.refused += alone.failed;

    await page.click(`${table} .grid-head input[aria-label="Select all"]`);
    await page.evaluate(armRun);
    const stopTrace = await traceLongestTask(browser);
    await page.click('.tab-body .toolbar button.btn:not(.secondary)');
    await page.click('[role="dialog"] button.btn:not(.secondary)');
    // Type into the filter while answers are coming in.
    const box = page.locator('.tab-body input[type="search"]');
    let query = '';
    for (const key of keys) {
      const next = key === 'Backspace' ? query.slice(0, -1) : query + key;
      const expected = firstMatch(agents, next);
      const changes = expected !== firstMatch(agents, query);
      query = next;
      if (!changes) {
        await box.press(key);
        continue;
      }
      await page.evaluate(armKeystroke, expected);
      await box.press(key);
      results.keystrokes.push(await page.evaluate(() => window.__keystroke));
    }
    const run = await page.evaluate(() => window.__run);
    const traced = await stopTrace();
    results.cpu.push(traced.longest);
    results.busy.push(traced.total);
    // A request the browser refused would show a mocked result instead of the stand-in's.
    results.stubbed += await page.evaluate(
      () =>
        Array.from(
          document.querySelectorAll(
            '.tab-body [role="table"][aria-label="Endpoints"] .grid-body .grid-row[data-row] .grid-td:nth-child(6)',
          ),
        ).filter((td) => td.textContent?.includes('mocked')).length,
    );
    if (process.env.BENCH_DEBUG) console.log(n, JSON.stringify(run.debug));
    results.runs.push(run.runMs);
    results.tasks.push(run.longestTask);
    results.frames.push(run.longestFrame);
    await context.close();
  }
  return {
    n,
    run: median(results.runs),
    alone: median(results.alone),
    longestTask: Math.max(...results.tasks),
    longestCpu: Math.max(...results.cpu),
    busy: median(results.busy),
    busyAlone: median(results.busyAlone),
    longestFrame: Math.max(...results.frames),
    keystroke: median(results.keystrokes),
    worstKeystroke: Math.max(...results.keystrokes),
    refused: results.refused,
    stubbed: results.stubbed,
  };
}

async function report(browser, origin) {
  const results = [];
  for (const n of counts) results.push(await measureFleet(browser, origin, n));
  const ms = (v) => (v === 0 ? '< 50 ms' : `${v.toFixed(0)} ms`);
  console.log(
    `Toolboxes run, headless Chromium, ${rounds} round(s) per fleet (medians; longest task and frame: the worst round)`,
  );
  console.log(
    `${'endpoints'.padEnd(10)}${'Run → last result'.padStart(19)}${'requests alone'.padStart(16)}${'longest task'.padStart(14)}${'(processor)'.padStart(13)}${'longest frame'.padStart(15)}${'filter key (median/worst)'.padStart(27)}${'main thread busy (alone)'.padStart(26)}  frames < ${frameTargetMs} ms`,
  );
  for (const r of results) {
    const verdict =
      r.longestTask < frameTargetMs && r.longestFrame < frameTargetMs
        ? 'met'
        : r.longestCpu < frameTargetMs
          ? 'MISSED (processor time met)'
          : 'MISSED';
    console.log(
      `${String(r.n).padEnd(10)}${ms(r.run).padStart(19)}${ms(r.alone).padStart(16)}${ms(r.longestTask).padStart(14)}${`${r.longestCpu.toFixed(0)} ms`.padStart(13)}${ms(r.longestFrame).padStart(15)}${`${ms(r.keystroke)} / ${ms(r.worstKeystroke)}`.padStart(27)}${`${r.busy.toFixed(0)} ms (${r.busyAlone.toFixed(0)} ms)`.padStart(26)}  ${verdict}`,
    );
  }
  console.log('longest task: the longest main-thread task the browser reports (it reports those of 50 ms and more);');
  console.log('(processor): the longest by the processor time it took, from a trace of the run; main thread busy: the');
  console.log(
    'processor time of all its tasks during the run (and while sending the requests alone). Both runs are traced.',
  );
  console.log(
    'Load average now:',
    loadavg()
      .map((l) => l.toFixed(1))
      .join(' '),
  );
  for (const r of results) {
    if (r.refused || r.stubbed)
      console.log(
        `${r.n}: ${r.refused} requests refused by the browser alone; ${r.stubbed} mocked results among the rows drawn at the end`,
      );
  }
}

await withConsole(report);
