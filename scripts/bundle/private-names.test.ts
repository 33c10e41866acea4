// @vitest-environment node
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { afterAll, describe, expect, it } from 'vitest';
import { outsideFieldNames } from './outside-fields.mjs';
import { consoleSources, declaredNames, namesAsText, outsideNames, privateNames } from './private-names.mjs';

const webRoot = fileURLToPath(new URL('../../web', import.meta.url));

/** A small program in a folder of its own: file name → source. */
function program(sources: Record<string, string>): string[] {
  const dir = mkdtempSync(join(tmpdir(), 'outside-fields-'));
  dirs.push(dir);
  return Object.entries(sources).map(([name, text]) => {
    writeFileSync(join(dir, name), text);
    return join(dir, name);
  });
}
const dirs: string[] = [];
afterAll(() => dirs.forEach((d) => rmSync(d, { recursive: true, force: true })));

describe('the fields of outside data', () => {
  // One rule a row: where outside data is, and a field only that rule finds.
  it.each<[string, Record<string, string>, string]>([
    [
      'a type of a types.ts file',
      { 'types.ts': 'export interface Row { hostname: string; disks: { mount: string }[] }' },
      'mount',
    ],
    [
      'a type of a *-types.ts file',
      { 'channel-types.ts': 'export type Frame = { readonly channel: number }' },
      'channel',
    ],
    [
      'what a reader of unknown input returns',
      {
        'read.ts':
          'export function readAnswer(raw: unknown): { return_status: number } { return { return_status: Number(raw) }; }',
      },
      'return_status',
    ],
    [
      'what an async reader of unknown input resolves to',
      {
        'read.ts':
          'export async function load(raw: unknown): Promise<{ rows: { series: number[] }[] }> { return { rows: [] }; }',
      },
      'series',
    ],
    [
      'what JSON.stringify writes (storage, a body)',
      { 'store.ts': 'const draft = { sorted: true };\nexport const text = JSON.stringify(draft);' },
      'sorted',
    ],
    [
      'a body handed to an `object` parameter',
      {
        'send.ts':
          'function post(path: string, body: object): void { void path; void body; }\npost("/x", { machine_id: "m", kind: "k" });',
      },
      'machine_id',
    ],
    [
      'a body handed on as a record of unknown values',
      {
        'send.ts':
          'type SentRule = Readonly<Record<string, unknown>>;\nfunction save(rule: SentRule): void { void rule; }\nconst rule = { name: "r", conditions: [{ category: "cpu" }] };\nsave({ ...rule });',
      },
      'category',
    ],
    [
      'a channel payload',
      {
        'send.ts':
          'type FramePayload = Readonly<Record<string, unknown>>;\nfunction send(channel: number, payload: FramePayload): void { void channel; void payload; }\nsend(2, { op: "x", buttons: 1 });',
      },
      'buttons',
    ],
  ])('counts %s', (_rule, sources, field) => {
    expect(outsideFieldNames(program(sources))).toContain(field);
  });

  it("leaves out the console's own records and the platform's members", () => {
    const names = outsideFieldNames(
      program({
        'view.ts': [
          'interface Props { cell: string; tabs: string[] }',
          'export function view(p: Props): string { return p.cell + p.tabs.length; }',
          'export const text = JSON.stringify({ at: new Date(), ids: ["a"] });',
        ].join('\n'),
      }),
    );
    expect([...names].sort()).toEqual(['at', 'ids']);
  });

  it('finds a listed name that a record on the wire has', () => {
    const files = program({ 'types.ts': 'export interface Telemetry { series: number[]; hostname: string }' });
    expect(outsideNames(files)).toEqual(['series']);
  });

  // The type checker reads every source of the console: a few seconds on a busy machine.
  it("finds none of the listed names in the console's own outside data", { timeout: 60_000 }, () => {
    const fields = outsideFieldNames(consoleSources(webRoot));
    // The derivation sees the records it is meant to: the wire's, the channel's.
    for (const field of ['machine_id', 'hostname', 'return_status', 'payload', 'session_token'])
      expect(fields).toContain(field);
    expect(privateNames.filter((n) => fields.has(n))).toEqual([]);
  });
});

describe('the names the bundle may not hold as text', () => {
  it.each([
    ['a double-quoted name', 'x["shapes"]', ['shapes']],
    ['a single-quoted name', "f('tabs')", ['tabs']],
    ['a template literal', 'f(`series`)', ['series']],
    ['a name inside longer text', 'f("shapesets")', []],
    ['a bare property', 'x.shapes', []],
  ])('finds %s', (_case, code, found) => {
    expect(namesAsText(code)).toEqual(found);
  });

  it("lists no member that the platform's types declare", () => {
    expect(declaredNames()).toEqual([]);
    expect(declaredNames(['addEventListener', 'cell'])).toEqual(['addEventListener']);
  });
});
