// e2e-targets: chromium shell
// An accessibility checker (axe-core) over every section of the rail, in both themes, at
// the default contrast and with more contrast asked for: any "critical" or "serious"
// violation fails, and every finding is left in test-results/.

import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';
import { byText, e2eTarget, useConsole, type ConsolePage } from './harness';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const resultsDir = fileURLToPath(new URL('../test-results', import.meta.url));
const railTabs = 'nav.rail .rail-item';

interface Violation {
  id: string;
  impact: string | null;
  help: string;
  /** CSS paths of the first few elements concerned (with the colours, for contrast), and how many there are in all. */
  targets: string[];
  count: number;
}

/** Puts axe-core into the page, once per document (the rail keeps the document). */
async function injectAxe(page: ConsolePage): Promise<void> {
  await page.evaluate((source) => {
    if (!('axe' in window)) (0, eval)(source);
  }, axeSource);
}

/** The checker's violations over the whole document as it is now. */
function runAxe(page: ConsolePage): Promise<Violation[]> {
  return page.evaluate(async () => {
    interface AxeResult {
      violations: {
        id: string;
        impact: string | null;
        help: string;
        nodes: {
          target: unknown[];
          any: { data?: { fgColor?: string; bgColor?: string; contrastRatio?: number } | null }[];
        }[];
      }[];
    }
    const axe = (window as unknown as { axe: { run: (ctx: Document, opts: object) => Promise<AxeResult> } }).axe;
    const result = await axe.run(document, { resultTypes: ['violations'] });
    return result.violations.map((v) => ({
      id: v.id,
      impact: v.impact,
      help: v.help,
      targets: v.nodes.slice(0, 5).map((n) => {
        const target = n.target.map(String).join(' ');
        const colours = n.any.find((c) => c.data?.contrastRatio)?.data;
        return colours ? `${target} (${colours.fgColor} on ${colours.bgColor}: ${colours.contrastRatio})` : target;
      }),
      count: v.nodes.length,
    }));
  });
}

/** Waits until the section's panel stops changing (its requests answered, its rows drawn). */
async function settle(page: ConsolePage): Promise<void> {
  let last = '';
  let steady = 0;
  const deadline = Date.now() + 10_000;
  while (steady < 3 && Date.now() < deadline) {
    const now = await page.evaluate(() => document.querySelector('.tab-body')?.innerHTML ?? '');
    steady = now === last ? steady + 1 : 0;
    last = now;
    await new Promise((r) => setTimeout(r, 100));
  }
}

/** The checker's findings in every section of the rail, by section. */
async function everySection(page: ConsolePage): Promise<Record<string, Violation[]>> {
  await page.waitFor(railTabs);
  await injectAxe(page);
  const found: Record<string, Violation[]> = {};
  for (const section of await page.evaluate(() =>
    Array.from(document.querySelectorAll('nav.rail .rail-item'), (b) => b.getAttribute('title') ?? ''),
  )) {
    const tab = `${railTabs}[title="${section}"]`;
    await page.click(tab);
    await page.waitFor(`${tab}[aria-selected="true"]`);
    await settle(page);
    found[section] = await runAxe(page);
  }
  return found;
}

/** "serious Access: color-contrast (…) ×3: …" for each finding of these impacts. */
function lines(found: Record<string, Violation[]>, impacts: readonly string[]): string[] {
  return Object.entries(found).flatMap(([section, violations]) =>
    violations
      .filter((v) => impacts.includes(v.impact ?? ''))
      .map((v) => `${v.impact} ${section}: ${v.id} (${v.help}) ×${v.count}: ${v.targets.join(' | ')}`),
  );
}

describe('accessibility', () => {
  const h = useConsole();

  // Both themes pass at the default contrast, and again when the desktop asks for more
  // (which only Chromium can be told to do).
  const contrasts = e2eTarget === 'shell' ? (['default'] as const) : (['default', 'more'] as const);
  it.each(contrasts.flatMap((contrast) => (['light', 'dark'] as const).map((theme) => [theme, contrast] as const)))(
    'no section has a serious or critical finding in the %s theme at %s contrast',
    async (theme, contrast) => {
      const page = await h.open({
        localStorage: { rookvale_theme: theme },
        ...(contrast === 'more' ? { contrast: 'more' as const } : {}),
      });
      await page.waitFor(railTabs);
      expect(await page.attribute('html', 'data-theme')).toBe(theme);
      const found = await everySection(page);
      mkdirSync(resultsDir, { recursive: true });
      const suffix = contrast === 'more' ? '-more' : '';
      writeFileSync(`${resultsDir}/axe-${e2eTarget}-${theme}${suffix}.json`, `${JSON.stringify(found, null, 2)}\n`);
      expect(lines(found, ['critical', 'serious'])).toEqual([]);
    },
  );

  it.each(['light', 'dark'] as const)(
    'a Toolboxes run, in flight and done, has no serious or critical finding in the %s theme',
    async (theme) => {
      if (e2eTarget === 'chromium') {
        await h.standIn.fail({ method: 'POST', path: '/agents/*/scripts', delayMs: 1500 });
      }
      const page = await h.open({ localStorage: { rookvale_theme: theme } });
      await page.click(`${railTabs}[title="Toolboxes"]`);
      await page.click('.tab-body .grid-head input[aria-label="Select all"]');
      await page.click(byText('.tab-body .toolbar button', 'Run on', false));
      await page.click(byText('[role="dialog"] button', 'Run'));
      await injectAxe(page);
      const found: Record<string, Violation[]> = {};
      if (e2eTarget === 'chromium') {
        await page.waitFor(byText('.tab-body .toolbar button', 'Cancel run'));
        found['Toolboxes in flight'] = await runAxe(page);
      }
      await page.waitFor(byText('.tab-body p[role="status"]', ' 0 in flight.', false), { timeout: 20_000 });
      await page.waitFor('.tab-body [role="group"][aria-label="Results"]');
      found['Toolboxes done'] = await runAxe(page);
      expect(lines(found, ['critical', 'serious'])).toEqual([]);
    },
  );

  it.each(['light', 'dark'] as const)(
    'ticked endpoints, the column chooser, the saved-view form and the command palette have no serious or critical finding in the %s theme',
    async (theme) => {
      const page = await h.open({ localStorage: { rookvale_theme: theme } });
      await page.waitFor('.tab-body [role="table"][aria-label="Endpoints"] .grid-body .grid-row[data-row]');
      await page.click('.tab-body .grid-head input[aria-label="Select all shown"]');
      await page.click(byText('.tab-body summary', 'Columns'));
      await page.click(byText('.tab-body .tree button', 'Save view', false));
      await injectAxe(page);
      const found: Record<string, Violation[]> = { 'Access, ticked': await runAxe(page) };
      await page.click(byText('.tab-body .toolbar button', 'Grid', false));
      found['Access tiles, ticked'] = await runAxe(page);
      await page.press('Control+k');
      await page.waitFor('.palette input');
      found['Command palette'] = await runAxe(page);
      expect(lines(found, ['critical', 'serious'])).toEqual([]);
    },
  );

  it('sees a critical fault when there is one: a button without a name', async () => {
    const page = await h.open();
    await page.waitFor(railTabs);
    await injectAxe(page);
    await page.evaluate(() => document.querySelector('.tab-body')!.append(document.createElement('button')));
    expect((await runAxe(page)).filter((v) => v.impact === 'critical').map((v) => v.id)).toEqual(['button-name']);
  });

  // What a technician opens on top of the sections: a detail pane, the editors with their hints.
  it.each(['light', 'dark'] as const)(
    'the detail pane, the rule editor and the invitation editor have no serious or critical finding in the %s theme',
    async (theme) => {
      const page = await h.open({ localStorage: { rookvale_theme: theme } });
      await injectAxe(page);
      const found: Record<string, Violation[]> = {};
      await page.click(`${railTabs}[title="Access"]`);
      await page.click(
        '[role="table"][aria-label="Endpoints"] .grid-body .grid-row[data-row]:nth-child(2) .grid-td:nth-child(2)',
      );
      await page.waitFor('.detail-pane');
      found['endpoint detail pane'] = await runAxe(page);

      await page.click(`${railTabs}[title="Alerts"]`);
      await page.click(byText('.tab-body .toolbar button', 'New rule', false));
      await page.click(byText('[role="dialog"] label', 'Send Email', false));
      found['rule editor with a hint'] = await runAxe(page);
      await page.press('Escape');

      await page.click(`${railTabs}[title="Support"]`);
      await page.click(byText('.tab-body .toolbar button', 'Create', false));
      await page.fill('[role="dialog"] input[type="email"]', 'dana@example.com');
      found['invitation editor'] = await runAxe(page);
      expect(lines(found, ['critical', 'serious'])).toEqual([]);
    },
  );
});
