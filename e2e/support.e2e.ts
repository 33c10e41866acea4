// e2e-targets: chromium shell
import { describe, expect, it } from 'vitest';
import { byText, e2eTarget, useConsole, type ConsolePage, type Locator } from './harness';

const banner = '.tab-body .error-banner';
const windowTitle = '.modal-backdrop .modal[aria-label="Remote session"] h3';
const queueRows = '.tab-body [role="table"][aria-label="Waiting customers"] .grid-body .grid-row';
const runningRows = '.tab-body [role="table"][aria-label="Active support sessions"] .grid-body .grid-row';
const invitationRows = '.tab-body [role="table"][aria-label="Invitations"] .grid-body .grid-row';
const liveHeading = byText('.tab-body .panel h3', '— live', false);
const bubbles = '.tab-body .chat-list .chat-bubble';
const roles = '.tab-body .chat-list .chat-role';

const h = useConsole();

async function openSection(
  title: string,
  ready: Locator,
  options: Parameters<typeof h.open>[0] = {},
): Promise<ConsolePage> {
  const page = await h.open(options);
  await page.click(`.rail-item[title="${title}"]`);
  await page.waitFor(ready);
  return page;
}

/** The texts of each row's cells, top to bottom. */
function cells(page: ConsolePage, rows: string): Promise<string[][]> {
  return page.evaluate(
    (css) =>
      Array.from(document.querySelectorAll(css), (tr) =>
        Array.from(tr.querySelectorAll('.grid-td'), (td) => td.textContent ?? ''),
      ),
    rows,
  );
}

describe('Support view', () => {
  it('takes a waiting customer: the support session window opens and the customer moves to the running sessions', async () => {
    const page = await openSection('Support', queueRows);
    await page.click(`${queueRows}:first-child button`);

    if (e2eTarget === 'shell') {
      // The shell answers POST /sessions with the console document: no server answered, and
      // the stub window says so itself.
      await expect.poll(() => page.text(windowTitle)).toMatch(/^Remote session — support · stub-support-q1-\d+$/);
      expect(await page.text('.modal .stub-notice')).toBe(
        'Stub session, nothing is connected: No server answered POST /sessions (the answer was a page, not JSON). What you do here is only logged.',
      );
      expect(await page.text(banner)).toBe(
        'No server answered POST /sessions (the answer was a page, not JSON) — showing stub handle',
      );
    } else {
      await expect.poll(() => page.text(windowTitle)).toMatch(/^Remote session — support · sess-\d+$/);
      const [request] = await h.standIn.requests({ method: 'POST', path: '/sessions' });
      expect(request.json).toEqual({ machine_id: 'DANA-LT-19', kind: 'support' });
      expect(await page.count(banner)).toBe(0);
    }
    expect(await page.text(byText('.tab-body h3', 'Waiting customers', false))).toBe('Waiting customers (1)');
    expect((await cells(page, runningRows)).map((r) => r.slice(0, 4))).toEqual([
      ['Priya Shah', 'PRIYA-WS-02', '10m', 'w.marlow'],
      ['Dana Reeves', 'DANA-LT-19', '0m', 'w.marlow'],
    ]);
    // Ending the window ends the customer's session.
    await page.click(byText('.modal button', 'End session'));
    await page.waitFor(windowTitle, { state: 'detached' });
    expect((await cells(page, runningRows)).map((r) => r[0])).toEqual(['Priya Shah']);
  });

  it.skipIf(e2eTarget === 'shell')(
    'opens no window when the server refuses, and the customer keeps waiting',
    async () => {
      await h.standIn.fail({ method: 'POST', path: '/sessions', status: 503, body: { error: 'maintenance' } });
      const page = await openSection('Support', queueRows);
      await page.click(`${queueRows}:nth-child(2) button`);
      await expect.poll(() => page.text(banner)).toBe('POST /sessions 503: maintenance');
      expect(await page.count(windowTitle)).toBe(0);
      expect(await page.text(byText('.tab-body h3', 'Waiting customers', false))).toBe('Waiting customers (2)');
    },
  );

  it.skipIf(e2eTarget === 'shell')('opens a stub grant that says so when no server answers', async () => {
    await h.standIn.fail({ method: 'POST', path: '/sessions', drop: true });
    const page = await openSection('Support', queueRows);
    await page.click(`${queueRows}:nth-child(2) button`);
    await expect.poll(() => page.text(windowTitle)).toMatch(/^Remote session — support · stub-support-q2-\d+$/);
    expect(await page.text('.modal .stub-notice')).toMatch(/^Stub session, nothing is connected: No server answered/);
    expect(await page.text(banner)).toMatch(/^No server answered POST \/sessions \(.+\) — showing stub handle$/);
  });

  // The demo invitations expired in September 2026: these need a fixed clock (Chromium only).
  it.skipIf(e2eTarget === 'shell')("Send copies the invitation's join link while it has not expired", async () => {
    // The day the demo invitations were made.
    const page = await openSection('Support', invitationRows, { clock: '2026-09-10T12:00:00Z' });
    await page.click(byText(`${invitationRows}:nth-child(2) button`, 'Send', false));
    await expect.poll(() => page.clipboardText()).toMatch(/^https:\/\/[^/?#]+\/join\?code=TMP-2563$/);
  });

  it.skipIf(e2eTarget === 'shell')('keeps the editor open while the expiry date is empty', async () => {
    const page = await openSection('Support', invitationRows);
    await page.click(byText('.tab-body .toolbar button', 'Create', false));
    await page.fill('.modal input[type="date"]', '');
    await page.click(byText('.modal button', 'Save'));
    await new Promise((r) => setTimeout(r, 200));
    expect(await page.count('.modal')).toBe(1);
    expect(await page.count(invitationRows)).toBe(2);
  });

  it.skipIf(e2eTarget === 'shell')(
    'marks an expired invitation and offers no Send; Email invite addresses the one recipient typed',
    async () => {
      const page = await openSection('Support', invitationRows, { clock: '2026-09-12T12:00:00Z' });
      expect(await page.text(`${invitationRows}:nth-child(2) .grid-td:nth-child(5)`)).toBe('2026-09-11 expired');
      expect(await page.attribute(byText(`${invitationRows}:nth-child(2) button`, 'Send', false), 'disabled')).toBe('');
      await page.click(byText(`${invitationRows}:nth-child(2) button`, 'Edit'));
      await page.fill('.modal input[type="email"]', 'dana@example.com?bcc=x@example.com');
      expect(await page.attribute(byText('.modal button', 'Email invite', false), 'disabled')).toBe('');
      await page.fill('.modal input[type="email"]', 'dana&cc=x@example.com');
      await page.fill('.modal input[type="date"]', '2026-09-30');
      const href = (await page.attribute(byText('.modal a', 'Email invite', false), 'href')) ?? '';
      const mail = new URL(href);
      expect([mail.protocol, decodeURIComponent(mail.pathname), [...mail.searchParams.keys()]]).toEqual([
        'mailto:',
        'dana&cc=x@example.com',
        ['subject', 'body'],
      ]);
      expect(mail.searchParams.get('body')).toContain('code=TMP-2563');
    },
  );

  it('creates an invitation with a fresh code, whose link the editor copies', async () => {
    const page = await openSection('Support', invitationRows);
    await page.click(byText('.tab-body .toolbar button', 'Create', false));
    const code = await page.text('.modal dl dd:nth-of-type(2)');
    expect(code).toMatch(/^INV-[1-9]\d{3}$/);
    await page.click(byText('.modal button', 'Copy link', false));
    await expect.poll(() => page.clipboardText()).toMatch(new RegExp(`^https://[^/?#]+/join\\?code=${code}$`));
    await page.click(byText('.modal button', 'Save'));
    await page.waitFor('.modal', { state: 'detached' });
    expect((await cells(page, invitationRows)).map((r) => r.slice(0, 2))).toEqual([
      ['Onboarding — Finance', 'ONB-3905'],
      ['Vendor access (temp)', 'TMP-2563'],
      ['New invitation 3Kept on this device', code],
    ]);
  });

  it('requests a session by code, trimmed, and empties the field', async () => {
    const page = await openSection('Support', invitationRows);
    const field = '.tab-body input[placeholder="machine-id or access code"]';
    await page.fill(field, '  482-113  ');
    await page.press('Enter', field);
    if (e2eTarget === 'shell') {
      await expect.poll(() => page.text(windowTitle)).toMatch(/^Remote session — support · stub-support-482-113-\d+$/);
    } else {
      await expect.poll(() => page.text(windowTitle)).toMatch(/^Remote session — support · sess-\d+$/);
      const [request] = await h.standIn.requests({ method: 'POST', path: '/sessions' });
      expect(request.json).toEqual({ machine_id: '482-113', kind: 'support' });
    }
    expect(await page.attribute(field, 'value')).toBe('');
  });

  it.skipIf(e2eTarget === 'shell')(
    "keeps every row's actions in view at the smallest window, however long a name",
    async () => {
      const page = await openSection('Support', invitationRows, { viewport: { width: 1024, height: 640 } });
      await page.click(byText(`${invitationRows}:first-child button`, 'Edit'));
      await page.fill('.modal input[id$="-name"]', 'Onboarding'.repeat(26));
      await page.click(byText('.modal button', 'Save'));
      await page.waitFor('.modal', { state: 'detached' });
      const seen = await page.evaluate(() => {
        const buttons = Array.from(
          document.querySelectorAll<HTMLElement>('.tab-body [role="table"] .grid-body .grid-row button'),
        );
        const outside = buttons
          .filter((b) => b.getBoundingClientRect().right > window.innerWidth)
          .map((b) => b.textContent);
        return { buttons: buttons.length, outside, pageWidth: document.documentElement.scrollWidth };
      });
      expect(seen.buttons).toBe(2 + 2 + 6);
      expect(seen.outside).toEqual([]);
      expect(seen.pageWidth).toBeLessThanOrEqual(1024);
    },
  );
});

describe('Present view', () => {
  it('starts a presentation on the first endpoint listed and shows its join invitation', async () => {
    // The server's first endpoint; in the shell, where no server answers, the first built-in one.
    const presenter = e2eTarget === 'shell' ? 'm-ws-014' : 'm-ws-101';
    const page = await openSection('Present', byText('.tab-body button', 'Start presentation'));
    await page.waitFor(`.tab-body select option[value="${presenter}"]`, { state: 'attached' });
    await page.click(byText('.tab-body button', 'Start presentation'));
    const shell = e2eTarget === 'shell';
    await expect
      .poll(() => page.text(liveHeading))
      .toBe(shell ? 'Ops walkthrough — live (stub handle — server unreachable)' : 'Ops walkthrough — live');

    const facts = await page.texts('.tab-body .present-grid dd');
    if (shell) {
      // No server answered: the stub grant, with the banner saying why.
      const id = facts[2];
      expect(id).toMatch(/^stub-present-m-ws-014-\d+$/);
      expect(facts[1]).toBe(`rookvale://present/${id}?code=${facts[0]}`);
      expect(await page.text(banner)).toBe(
        'No server answered POST /sessions (the answer was a page, not JSON) — showing stub handle',
      );
    } else {
      const [request] = await h.standIn.requests({ method: 'POST', path: '/sessions' });
      expect(request.json).toEqual({ machine_id: presenter, kind: 'support' });
      const id = facts[2];
      expect(id).toMatch(/^sess-\d+$/);
      expect(facts[1]).toBe(`rookvale://present/${id}?code=${facts[0]}`);
      expect(facts[4]).toMatch(/^•+$/);
      expect(await page.count(banner)).toBe(0);
    }
    expect(await cells(page, '.tab-body [role="table"][aria-label="Participants"] .grid-body .grid-row')).toEqual([
      [`${presenter} (you — presenter)`, 'presenter', 'live', 'Mute'],
    ]);

    await page.click(byText('.tab-body button', 'Copy link'));
    await expect.poll(() => page.clipboardText()).toBe(facts[1]);
    await page.click(byText('.tab-body button', 'End presentation'));
    await page.waitFor(byText('.tab-body h3', 'Join an existing presentation'));
  });
});

describe('Ossia view', () => {
  it('asks the assistant about the endpoints in scope and shows the answer as text', async () => {
    // The scope offers the server's endpoints; the shell's are the built-in ones.
    const shell = e2eTarget === 'shell';
    const [host, id] = shell ? ['dc-srv-002', 'm-srv-002'] : ['hr-ws-101', 'm-ws-101'];
    const page = await openSection('Ossia', '.tab-body .scope-item');
    expect(await page.count(byText('.tab-body .ossia-scope .muted', '(offline seed — server unreachable)'))).toBe(
      shell ? 1 : 0,
    );
    await page.click(byText('.tab-body .scope-item', host, false));
    await page.fill('.tab-body .chat-input input', '  any alerts?  ');
    await page.press('Enter', '.tab-body .chat-input input');

    await expect.poll(() => page.count(bubbles)).toBe(3);
    expect((await page.texts(bubbles))[1]).toBe('any alerts?');
    expect(await page.texts('.tab-body .chat-msg.user .tag')).toEqual([id]);
    const answer = (await page.texts(bubbles))[2];
    if (e2eTarget === 'shell') {
      // The shell answers with the console document: no server answered, so the stub reply.
      expect((await page.texts(roles))[2]).toBe('Ossia (stub)');
      expect(answer).toMatch(/^Scoped to 1 endpoint\(s\): dc-srv-002\. .*\(Stub reply\.\)$/);
    } else {
      expect((await page.texts(roles))[2]).toBe('Ossia');
      const [request] = await h.standIn.requests({ method: 'POST', path: '/assistant/query' });
      expect(request.body).toBe(`{"scope":["${id}"],"prompt":"any alerts?"}`);
      expect(answer).toContain('On "any alerts?"');
    }
  });

  it.skipIf(e2eTarget === 'shell')('tells a refused question with its status and message', async () => {
    await h.standIn.fail({ method: 'POST', path: '/assistant/query', status: 409, body: { error: 'assistant busy' } });
    const page = await openSection('Ossia', '.tab-body .scope-list');
    await page.fill('.tab-body .chat-input input', 'hello');
    await page.press('Enter', '.tab-body .chat-input input');
    await expect.poll(() => page.count(bubbles)).toBe(3);
    expect((await page.texts(roles))[2]).toBe('Ossia (refused)');
    expect((await page.texts(bubbles))[2]).toBe('POST /assistant/query 409: assistant busy');
  });

  it.skipIf(e2eTarget === 'shell')('answers with the stub reply when the assistant cannot be reached', async () => {
    await h.standIn.fail({ method: 'POST', path: '/assistant/query', drop: true });
    const page = await openSection('Ossia', '.tab-body .scope-list');
    await page.fill('.tab-body .chat-input input', 'hello');
    await page.press('Enter', '.tab-body .chat-input input');
    await expect.poll(() => page.count(bubbles)).toBe(3);
    expect((await page.texts(roles))[2]).toBe('Ossia (stub)');
    expect((await page.texts(bubbles))[2]).toMatch(/^No endpoints are in scope yet/);
  });
});
