// What the console benchmarks share: their options, medians, the built console and
// headless Chromium against the REST stand-in.

import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { chromiumArgs, chromiumPath } from '../e2e/chromium-launch.mjs';
import { createStandIn } from '../server/app.mjs';

const distDir = fileURLToPath(new URL('../dist', import.meta.url));

/** The value after `--name` on the command line, else `fallback`. */
export function option(name, fallback) {
  const i = process.argv.indexOf(`--${name}`);
  return i > 0 && process.argv[i + 1] ? process.argv[i + 1] : fallback;
}

export function median(xs) {
  const s = [...xs].sort((a, b) => a - b);
  return s.length === 0 ? NaN : s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
}

/** Sets the stand-in's endpoint list to `n` generated endpoints. */
export async function setFleet(origin, n) {
  await fetch(`${origin}/__stand-in/agents`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ count: n }),
  });
}

/**
 * Runs `measure(browser, origin)` with the stand-in serving the built console (dist/) and
 * Debian's Chromium, headless on a fresh profile; both are closed afterwards.
 */
export async function withConsole(measure) {
  if (!existsSync(join(distDir, 'index.html'))) {
    console.error('no console build in dist/: run npx vite build first');
    process.exit(1);
  }
  const standIn = createStandIn({ staticDir: distDir });
  const port = await standIn.listen(0);
  // playwright-core starts the browser on a fresh temporary profile of its own.
  const browser = await chromium.launch({
    executablePath: chromiumPath,
    headless: true,
    args: [...chromiumArgs],
  });
  try {
    return await measure(browser, `http://127.0.0.1:${port}`);
  } finally {
    await browser.close();
    await standIn.close();
  }
}
