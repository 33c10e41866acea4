// A seeded run of malformed answers over every endpoint whose answer a view shows: hostile
// text in every field (lone surrogates, NUL, 1 MB, right-to-left marks, "." and ".."),
// fields of the wrong type or missing, odd list entries and bodies that are no record at all.
// No answer may blank a view, make it fail in its place, or throw a page error.
//   ROOKVALE_FUZZ_SEED=<n> ROOKVALE_FUZZ_ROUNDS=<n> bash scripts/test-e2e.sh e2e/malformed-answers.e2e.ts
import { describe, expect, it } from 'vitest';
import { byText, e2eTarget, useConsole, type ConsolePage, type FailureRule, type Locator } from './harness';

const seed = Number(process.env.ROOKVALE_FUZZ_SEED ?? 19);
/** Randomly mutated answers per endpoint, besides the fixed hostile-text and whole-body ones. */
const randomRounds = Number(process.env.ROOKVALE_FUZZ_ROUNDS ?? 8);

/** The texts every field gets in turn. */
const hostileTexts: [string, string][] = [
  ['lone high surrogate', '\ud800'],
  ['lone low surrogate', 'a\udfffb'],
  ['reversed surrogate pair', '\udc00\ud800'],
  ['NUL', 'x\u0000y'],
  ['right-to-left marks', '\u202eevil\u200f\u202b'],
  ['dot', '.'],
  ['dot dot', '..'],
  ['markup', '<img src=x onerror="throw 1">'],
];
const megabyte = 'W'.repeat(1 << 20);

type Json = null | boolean | number | string | Json[] | { [key: string]: Json };

/** mulberry32: a small seeded generator, the same sequence for the same seed. */
function generator(start: number): () => number {
  let a = start >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/** Every value (not the keys) replaced by `text`, lists and objects kept as shapes. */
function everyField(value: Json, text: Json): Json {
  if (Array.isArray(value)) return value.map((v) => everyField(v, text));
  if (value !== null && typeof value === 'object')
    return Object.fromEntries(Object.entries(value).map(([k, v]) => [k, everyField(v, text)]));
  return text;
}

/** The records of an answer: its list, or its list field, or the answer itself. */
function recordsOf(answer: Json): Json[] {
  if (Array.isArray(answer)) return answer;
  if (answer !== null && typeof answer === 'object') {
    const list = Object.values(answer).find(Array.isArray);
    return list ?? [answer];
  }
  return [];
}

/**
 * One field of each of the first four records (a different one from record to record) holds
 * 1 MB of text; the stand-in takes rules of up to 5 MB.
 */
function megabyteFields(answer: Json): Json {
  const copy = structuredClone(answer);
  recordsOf(copy)
    .slice(0, 4)
    .forEach((record, i) => {
      if (record === null || typeof record !== 'object' || Array.isArray(record)) return;
      const keys = Object.keys(record);
      if (keys.length) record[keys[i % keys.length]] = megabyte;
    });
  return copy;
}

function junk(random: () => number): Json {
  const pick = <T>(list: T[]): T => list[Math.floor(random() * list.length)];
  return pick<() => Json>([
    () => null,
    () => true,
    () => 0,
    () => -1,
    () => 1.5,
    () => 1e308,
    () => '',
    () => pick(hostileTexts)[1],
    () => [],
    () => ({}),
    () => [null, pick(hostileTexts)[1]],
    () => ({ nested: { deeper: [pick(hostileTexts)[1]] } }),
    () => '2026-13-45T99:99:99Z',
  ])();
}

/** Fields replaced by junk or left out, odd entries put into lists, records repeated. */
function mutate(value: Json, random: () => number): Json {
  if (Array.isArray(value)) {
    const list = value.map((v) => mutate(v, random));
    if (random() < 0.3) list.splice(Math.floor(random() * (list.length + 1)), 0, junk(random));
    if (list.length && random() < 0.2) list.push(structuredClone(list[0]));
    return list;
  }
  if (value !== null && typeof value === 'object') {
    const out: { [key: string]: Json } = {};
    for (const [key, v] of Object.entries(value)) {
      const roll = random();
      if (roll < 0.1) continue;
      out[key] = roll < 0.35 ? junk(random) : mutate(v, random);
    }
    if (random() < 0.1) out['constructor'] = junk(random);
    return out;
  }
  return random() < 0.3 ? junk(random) : value;
}

interface Answer {
  what: string;
  rule: Pick<FailureRule, 'body' | 'text'>;
}

/** The answers one endpoint gets, from a valid one: the same list for the same seed. */
function answersFrom(valid: Json, endpointSeed: number): Answer[] {
  const random = generator(seed * 7919 + endpointSeed);
  return [
    ...hostileTexts.map(([what, text]) => ({
      what: `${what} in every field`,
      rule: { body: everyField(valid, text) },
    })),
    { what: '1 MB in a field of each of four records', rule: { body: megabyteFields(valid) } },
    ...Array.from({ length: randomRounds }, (_, i) => ({
      what: `random mutation ${i + 1}`,
      rule: { body: mutate(valid, random) },
    })),
    { what: 'a text instead of a record', rule: { body: pick(hostileTexts, random) } },
    { what: 'a number', rule: { body: 42 } },
    { what: 'null', rule: { body: null } },
    { what: 'a list of odd entries', rule: { body: [null, 1, '..', [], {}] } },
    { what: 'markup, not JSON', rule: { text: '<!doctype html><p>maintenance</p>' } },
    { what: 'JSON cut short', rule: { text: JSON.stringify(valid).slice(0, 40) } },
  ];
}

function pick(list: [string, string][], random: () => number): string {
  return list[Math.floor(random() * list.length)][1];
}

interface Endpoint {
  name: string;
  method: 'GET' | 'POST';
  /** The stand-in's rule path. */
  path: string;
  /** A request that gets a valid answer from the stand-in, to start from. */
  sample: { path: string; body?: unknown };
  /** The rail item of the section that shows the answer. */
  section: string;
  /** Shown once the section has loaded. */
  ready: Locator;
  /** What makes the view send the request, for answers to actions. */
  act?: (page: ConsolePage) => Promise<void>;
  /** Puts the view back for the next answer (closes what the action opened). */
  tidy?: (page: ConsolePage) => Promise<void>;
}

/** Clicks the first button whose text is `text` inside `css`, if there is one. */
function clickIfThere(page: ConsolePage, css: string, text: string): Promise<void> {
  return page.evaluate(
    ([scope, label]) => {
      const button = Array.from(document.querySelectorAll<HTMLButtonElement>(`${scope} button`)).find(
        (b) => b.textContent?.trim() === label,
      );
      button?.click();
    },
    [css, text],
  );
}

const refresh = byText('.tab-body button', 'Refresh');
const closeSessionWindow = async (page: ConsolePage): Promise<void> => {
  await clickIfThere(page, '.modal', 'End session');
  await clickIfThere(page, '.modal', 'Close');
};

const endpoints: Endpoint[] = [
  {
    name: 'GET /agents in Access',
    method: 'GET',
    path: '/agents',
    sample: { path: '/agents' },
    section: 'Access',
    ready: refresh,
  },
  {
    name: 'GET /agents in Toolboxes',
    method: 'GET',
    path: '/agents',
    sample: { path: '/agents' },
    section: 'Toolboxes',
    ready: refresh,
  },
  {
    name: 'GET /alert-rules in Alerts',
    method: 'GET',
    path: '/alert-rules',
    sample: { path: '/alert-rules' },
    section: 'Alerts',
    ready: refresh,
  },
  {
    name: 'GET /users in Admin',
    method: 'GET',
    path: '/users',
    sample: { path: '/users' },
    section: 'Admin',
    ready: '.tab-body',
  },
  {
    name: 'POST /sessions from Connect in Access',
    method: 'POST',
    path: '/sessions',
    sample: { path: '/sessions', body: { machine_id: 'm-ws-101', kind: 'access' } },
    section: 'Access',
    ready: byText('.tab-body .grid-td', 'hr-ws-101'),
    act: (page) =>
      page.evaluate(() => {
        const cell = Array.from(
          document.querySelectorAll('[role="table"][aria-label="Endpoints"] .grid-body .grid-td:nth-child(2)'),
        ).find((td) => td.textContent === 'hr-ws-101');
        cell?.parentElement?.querySelector('button')?.click();
      }),
    tidy: closeSessionWindow,
  },
  {
    name: 'POST /sessions from a Support take',
    method: 'POST',
    path: '/sessions',
    sample: { path: '/sessions', body: { machine_id: 'DANA-LT-19', kind: 'support' } },
    section: 'Support',
    // Its rows, or the empty-state row when earlier takes emptied the queue.
    ready: '.tab-body [role="table"][aria-label="Waiting customers"] [role="cell"]',
    act: async (page) => {
      // Customers taken stay taken through section switches: a reload brings the queue back.
      const start = '.tab-body [role="table"][aria-label="Waiting customers"] .grid-body .grid-row button';
      if ((await page.count(start)) === 0) {
        await page.reload();
        await page.waitFor(start);
      }
      await page.evaluate(() =>
        document
          .querySelector<HTMLButtonElement>(
            '.tab-body [role="table"][aria-label="Waiting customers"] .grid-body .grid-row button',
          )
          ?.click(),
      );
    },
    tidy: closeSessionWindow,
  },
  {
    name: 'POST /sessions from Start presentation',
    method: 'POST',
    path: '/sessions',
    sample: { path: '/sessions', body: { machine_id: 'm-ws-014', kind: 'support' } },
    section: 'Present',
    ready: byText('.tab-body button', 'Start presentation'),
    act: (page) => clickIfThere(page, '.tab-body', 'Start presentation'),
    tidy: (page) => clickIfThere(page, '.tab-body', 'End presentation'),
  },
  {
    name: 'POST /assistant/query in Ossia',
    method: 'POST',
    path: '/assistant/query',
    sample: { path: '/assistant/query', body: { scope: ['m-srv-002'], prompt: 'any alerts?' } },
    section: 'Ossia',
    ready: '.tab-body .chat-input input',
    act: async (page) => {
      await page.fill('.tab-body .chat-input input', 'any alerts?');
      await page.press('Enter', '.tab-body .chat-input input');
    },
  },
  {
    name: 'POST /agents/{id}/scripts in Toolboxes',
    method: 'POST',
    path: '/agents/*/scripts',
    sample: { path: '/agents/m-srv-010/scripts', body: { script: 'a; b', entities: [], phase_hints: [] } },
    section: 'Toolboxes',
    ready: byText('.tab-body .toolbar .muted', 'of 12 selected', false),
    act: async (page) => {
      await page.evaluate(() => {
        const all = document.querySelector<HTMLInputElement>(
          '.tab-body [role="table"][aria-label="Endpoints"] .grid-head input[aria-label="Select all"]',
        );
        if (all && !all.checked) all.click();
      });
      await page.click(byText('.tab-body .toolbar button', 'Run on', false));
      // A run that reaches offline endpoints names them and asks first.
      await page.waitFor('[role="dialog"]');
      await page.click(byText('[role="dialog"] button', 'Run'));
    },
  },
  {
    name: 'POST /alert-rules from the rule editor',
    method: 'POST',
    path: '/alert-rules',
    sample: {
      path: '/alert-rules',
      body: {
        name: 'Disk nearly full',
        metric: 'disk',
        comparator: 'gt',
        group: 'AND',
        trigger_threshold: 90,
        clear_threshold: 80,
      },
    },
    section: 'Alerts',
    ready: refresh,
    act: async (page) => {
      await page.click(byText('.tab-body button', 'New rule', false));
      await page.fill('[role="dialog"] input[type="text"]', 'Disk nearly full');
      await page.click(byText('[role="dialog"] button', 'Save rule'));
    },
    tidy: async (page) => {
      if (await page.count('[role="dialog"]')) await page.press('Escape');
    },
  },
];

/** What is wrong with the console now, if anything: a blank view or a view failed in its place. */
function faults(page: ConsolePage): Promise<string[]> {
  return page.evaluate(() => {
    const found: string[] = [];
    const body = document.querySelector<HTMLElement>('.tab-body');
    if (!document.querySelector('.rail-item')) found.push('the rail is gone');
    if (!body || body.innerText.trim() === '') found.push('the section is blank');
    for (const failed of Array.from(document.querySelectorAll<HTMLElement>('.view-failed')))
      found.push(`failed in its place: ${failed.innerText.replace(/\s+/g, ' ').slice(0, 200)}`);
    return found;
  });
}

describe.skipIf(e2eTarget === 'shell')(`malformed answers (seed ${seed})`, () => {
  const h = useConsole();

  it.each(endpoints.map((e, i) => [e.name, e, i] as const))('%s', { timeout: 600_000 }, async (_, endpoint, index) => {
    const sample = await fetch(`${h.standIn.origin}/api/v1${endpoint.sample.path}`, {
      method: endpoint.method,
      headers: endpoint.sample.body === undefined ? undefined : { 'Content-Type': 'application/json' },
      body: endpoint.sample.body === undefined ? undefined : JSON.stringify(endpoint.sample.body),
    });
    expect(sample.ok, `the stand-in's own answer to ${endpoint.name}`).toBe(true);
    const valid = (await sample.json()) as Json;
    await h.standIn.reset();

    const page = await h.open({ allowPageErrors: true });
    const enter = async (): Promise<void> => {
      await page.click(`.rail-item[title="${endpoint.section === 'Options' ? 'Admin' : 'Options'}"]`);
      await page.click(`.rail-item[title="${endpoint.section}"]`);
    };
    // The stand-in's log filters by exact path only.
    const requested = { method: endpoint.method, path: endpoint.path.includes('*') ? undefined : endpoint.path };
    const problems: string[] = [];
    let errorsSeen = 0;
    for (const answer of answersFrom(valid, index)) {
      await h.standIn.clearFailures();
      await h.standIn.fail({ method: endpoint.method, path: endpoint.path, ...answer.rule });
      await h.standIn.clearRequests();
      if (endpoint.act) {
        await enter();
        await page.waitFor(endpoint.ready);
        await endpoint.act(page);
      } else {
        await enter();
      }
      await expect
        .poll(async () => (await h.standIn.requests(requested)).length, { timeout: 10_000 })
        .toBeGreaterThan(0);
      // The answer's turn to be shown.
      await new Promise((r) => setTimeout(r, 300));
      const errors = page.pageErrors().slice(errorsSeen);
      errorsSeen += errors.length;
      const found = [...(await faults(page)), ...errors.map((e) => `page error: ${e}`)];
      for (const fault of found) problems.push(`${answer.what}: ${fault}`);
      await endpoint.tidy?.(page);
    }
    await h.standIn.clearFailures();
    expect(problems).toEqual([]);
  });
});
