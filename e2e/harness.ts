// What a test file uses: `useConsole()` starts the target once per file, resets the
// stand-in before each test, closes the test's windows after it, and fails a test whose
// page threw an uncaught error. The target comes from E2E_TARGET (default "chromium").

import { cpSync, existsSync, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { afterAll, afterEach, beforeAll, beforeEach, type TestContext } from 'vitest';
import { startChromium } from './chromium';
import type { ConsoleDriver, ConsolePage, OpenOptions, StandInControl, Target } from './driver';
import { startShell } from './shell';

export { byText } from './driver';
export type {
  Agent,
  ConsolePage,
  FailureRule,
  Locator,
  LoggedRequest,
  OpenOptions,
  StandInControl,
  Target,
} from './driver';

function targetFromEnv(): Target {
  const value = process.env.E2E_TARGET ?? 'chromium';
  if (value !== 'chromium' && value !== 'shell')
    throw new Error(`E2E_TARGET must be "chromium" or "shell", not "${value}"`);
  return value;
}

/** The target these tests run in; use it to state where behaviour differs: `it.skipIf(e2eTarget === 'shell')`. */
export const e2eTarget: Target = targetFromEnv();

const distDir = fileURLToPath(new URL('../dist', import.meta.url));
const resultsDir = fileURLToPath(new URL('../test-results', import.meta.url));

const drivers: Record<Target, () => Promise<ConsoleDriver>> = {
  chromium: async () => {
    if (!existsSync(`${distDir}/index.html`)) throw new Error('no console build in dist/: run npx vite build first');
    // A snapshot, so a rebuild of dist/ while the tests run cannot mix two builds.
    const snapshot = mkdtempSync(join(tmpdir(), 'e2e-dist-'));
    cpSync(distDir, snapshot, { recursive: true });
    try {
      const driver = await startChromium(snapshot);
      return {
        ...driver,
        close: () => driver.close().finally(() => rmSync(snapshot, { recursive: true, force: true })),
      };
    } catch (err) {
      rmSync(snapshot, { recursive: true, force: true });
      throw err;
    }
  },
  // The console compiled into the automation build of the program (see shell.ts).
  shell: () => startShell(),
};

export interface ConsoleHarness {
  readonly target: Target;
  /** Whether the console talks to the REST stand-in (Chromium) or to the shell's asset scheme. */
  readonly hasStandIn: boolean;
  /** The stand-in's control API; throws in a target without one, so skip such tests there. */
  readonly standIn: StandInControl;
  /** Opens a console window with a fresh profile; it is closed after the test. */
  open(options?: OpenOptions): Promise<ConsolePage>;
}

export function useConsole(): ConsoleHarness {
  let driver: ConsoleDriver | undefined;
  let opened: { page: ConsolePage; allowPageErrors: boolean }[] = [];

  beforeAll(async () => {
    driver = await drivers[e2eTarget]();
  });
  afterAll(async () => {
    await driver?.close();
  });
  beforeEach(async () => {
    await driver?.standIn?.reset();
  });
  afterEach(async (ctx: TestContext) => {
    const pages = opened;
    opened = [];
    if (ctx.task.result?.errors?.length)
      await saveScreenshots(
        ctx.task.name,
        pages.map((p) => p.page),
      );
    const errors = pages.filter((p) => !p.allowPageErrors).flatMap((p) => p.page.pageErrors());
    await Promise.allSettled(pages.map((p) => p.page.close()));
    if (errors.length) throw new Error(`uncaught errors in the page:\n${errors.join('\n')}`);
  });

  const started = (): ConsoleDriver => {
    if (!driver)
      throw new Error('the console target is not started: call useConsole() at the top of the describe block');
    return driver;
  };

  return {
    target: e2eTarget,
    get hasStandIn() {
      return started().standIn !== undefined;
    },
    get standIn() {
      const control = started().standIn;
      if (!control)
        throw new Error(
          `the ${e2eTarget} target has no REST stand-in: skip this test there (it.skipIf(e2eTarget === '${e2eTarget}'))`,
        );
      return control;
    },
    async open(options = {}) {
      const page = await started().open(options);
      opened.push({ page, allowPageErrors: options.allowPageErrors === true });
      return page;
    },
  };
}

async function saveScreenshots(testName: string, pages: ConsolePage[]): Promise<void> {
  mkdirSync(resultsDir, { recursive: true });
  const base = testName.replace(/[^\w-]+/g, '-').slice(0, 80);
  await Promise.allSettled(
    pages.map((p, i) => p.screenshot(`${resultsDir}/${e2eTarget}-${base}${i ? `-${i}` : ''}.png`)),
  );
}
