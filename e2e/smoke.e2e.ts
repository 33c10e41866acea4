// e2e-targets: chromium shell
import { describe, expect, it } from 'vitest';
import { e2eTarget, useConsole } from './harness';

describe('the console', () => {
  const h = useConsole();

  it('loads its start page with a title and a mounted frame', async () => {
    const page = await h.open();
    expect(await page.title()).toBe('RookVale Technician Console');
    await page.waitFor(() => (document.getElementById('root')?.childElementCount ?? 0) > 0);
    expect(await page.evaluate(() => document.documentElement.lang)).toBe('en');
    expect(page.pageErrors()).toEqual([]);
  });

  it.skipIf(e2eTarget === 'shell')('serves the console and the REST interface from one origin', async () => {
    const page = await h.open();
    const status = await page.evaluate(async () => (await fetch('/api/v1/users')).status);
    expect(status).toBe(200);
    expect((await h.standIn.requests({ path: '/users' })).map((r) => r.method)).toEqual(['GET']);
  });
});
