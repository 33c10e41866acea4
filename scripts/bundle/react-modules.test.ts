// @vitest-environment node
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { minify } from 'terser';
import { describe, expect, it } from 'vitest';
import {
  commonJsToModule,
  files,
  leftOutExports,
  leftOutReactExports,
  reactModules,
  unusedCodeCuts,
  withoutHydration,
  withoutUnusedCode,
} from './react-modules.mjs';

const require = createRequire(import.meta.url);
const source = (name: keyof typeof files): string => readFileSync(files[name], 'utf8');
const exported = (module: string): string[] =>
  (/export \{([^}]*)\};$/.exec(module)?.[1] ?? '').split(',').map((e) => e.split(' as ')[1]);
/** Parses `code` as an ES module (throws on a syntax error). */
const parses = async (code: string): Promise<void> => {
  await minify(code, { module: true, compress: false, mangle: false });
};
const count = (code: string, pattern: RegExp): number => code.match(pattern)?.length ?? 0;

describe('commonJsToModule', () => {
  it.each([
    [
      'one require and two exports',
      'var a=require("react");exports.x=1;exports.y=function(){return exports.x+a.z};',
      ['import * as a from "react";', '$exports_x=1;$exports_y=function(){return $exports_x+a.z};'],
      ['x', 'y'],
    ],
    [
      'requires among other declarators',
      'var b=1,a=require("react"),c=require("scheduler");exports.x=b;',
      ['import * as a from "react";', 'import * as c from "scheduler";', 'var b=1;$exports_x=b;'],
      ['x'],
    ],
    [
      'a declaration of requires alone',
      'var a=require("react");exports.x=a;',
      ['import * as a from "react";', '\n$exports_x=a;'],
      ['x'],
    ],
  ])('rewrites %s', async (_case, input, expected, names) => {
    const module = commonJsToModule(input, 'test');
    for (const part of expected) expect(module).toContain(part);
    expect(exported(module)).toEqual(names);
    await parses(module);
  });

  it('leaves the exports it is told to out of the export list, not out of the code', () => {
    const module = commonJsToModule('exports.a=1;exports.b=2;', 'test', ['b']);
    expect(exported(module)).toEqual(['a']);
    expect(module).toContain('$exports_b=2');
  });

  it.each([
    ['requires another package', 'var a=require("lodash");exports.x=a;', /requires lodash/],
    ['still speaks CommonJS', 'module.exports=function(){};exports.x=1;', /still speaks CommonJS/],
    ['requires in an expression', 'exports.x=require("react").y;', /still speaks CommonJS/],
    ['exports nothing', 'var a=1;', /exports nothing/],
  ])('fails closed on a file that %s', (_case, input, message) => {
    expect(() => commonJsToModule(input, 'test')).toThrow(message);
  });

  it("leaves React's Profiler and Suspense out of its export list", () => {
    const module = commonJsToModule(source('react'), 'react', leftOutReactExports);
    expect(exported(module)).toContain('createElement');
    for (const name of ['Profiler', 'Suspense']) expect(exported(module)).not.toContain(name);
  });

  it.each(['react', 'scheduler'] as const)(
    'turns the installed %s into a module with all its exports',
    async (name) => {
      const module = commonJsToModule(source(name), name);
      expect(exported(module).sort()).toEqual(Object.keys(require(files[name])).sort());
      await parses(module);
    },
  );
});

describe('withoutHydration, on the installed React DOM', () => {
  const original = source('react-dom');
  const rewritten = withoutHydration(original);

  // What each rewrite removes: its sites in the shipped file, and none left after it.
  it.each<[string, RegExp, number, number]>([
    ['the hydration flag set or cleared (the declaration keeps its one)', /(?<![\w$.])I=![01]/g, 7, 1],
    ["reads of a suspense boundary's server-rendered content", /\.dehydrated\b/g, 13, 0],
    ['reads of whether a root is server-rendered', /\.isDehydrated\b/g, 7, 0],
    ['tests of the concurrent mode bit', /\.mode&1\b/g, 25, 0],
    ['reads of legacy context declarations', /\.(?:childC|c)ontextTypes\b/g, 5, 0],
    [
      'reads of the lifecycles no component declares',
      /\.(?:(?:UNSAFE_)?componentWill(?:Mount|ReceiveProps|Update|Unmount)|getDerivedStateFromProps|componentDid(?:Mount|Update)|shouldComponentUpdate|getSnapshotBeforeUpdate)\b/g,
      54,
      0,
    ],
    ['the replay of events held back for server-rendered content', /Uc\(e,a,b,c,d\)/g, 1, 0],
  ])('removes %s', (_what, sites, before, after) => {
    expect(count(original, sites)).toBe(before);
    expect(count(rewritten, sites)).toBe(after);
  });

  it('is still a module that exports createRoot and none of the left-out exports', async () => {
    const module = commonJsToModule(rewritten, 'react-dom', leftOutExports);
    expect(exported(module)).toContain('createRoot');
    for (const name of leftOutExports) expect(exported(module)).not.toContain(name);
    await parses(module);
  });

  // Another React DOM (a patch release, another minifier run) has other counts or names:
  // each change below stands for one, and the rewrite refuses it.
  it.each<[string, (code: string) => string, RegExp]>([
    ['one more flag setting', (c) => `${c};I=!0`, /hydration flag/],
    [
      'the flag under another name',
      (c) => c.replace('var xg=null,yg=null,I=!1,zg=null;', 'var xg=null,yg=null,J=!1,zg=null;'),
      /hydration flag/,
    ],
    ['one more boundary read', (c) => `${c};a.dehydrated`, /dehydrated boundaries/],
    ['one more root read', (c) => `${c};a.isDehydrated`, /dehydrated roots/],
    ['one more mode test', (c) => `${c};(a.mode&1)`, /concurrent mode/],
    ['one more legacy context read', (c) => `${c};a.contextTypes`, /legacy context/],
    ['one more lifecycle read', (c) => `${c};a.componentWillMount`, /class lifecycles/],
    ['another event dispatch', (c) => c.replace('Uc(e,a,b,c,d)', 'Uc(e,a,b,d,c)'), /event dispatch/],
  ])('fails closed on %s', (_case, change, message) => {
    expect(() => withoutHydration(change(original))).toThrow(message);
  });
});

describe('withoutUnusedCode, on the installed React DOM without hydration', () => {
  const original = withoutHydration(source('react-dom'));
  const rewritten = withoutUnusedCode(original);

  it.each(unusedCodeCuts.map((cut) => [cut.what, cut] as const))('removes %s', (_what, cut) => {
    expect(original.split(cut.from)).toHaveLength(2);
    expect(rewritten).not.toContain(cut.from);
    expect(rewritten).toContain(cut.until);
  });

  it('leaves no element type that makes a fiber of those kinds, and still parses', async () => {
    for (const site of ['Bg(12,', 'Bg(13,', 'Bg(19,', 'case Ia:'])
      expect(original.split(site).length - rewritten.split(site).length).toBe(1);
    await parses(commonJsToModule(rewritten, 'react-dom', leftOutExports));
  });

  // One character changed inside a cut, or an anchor gone or doubled, stands for another release.
  const first = unusedCodeCuts[0];
  const inside = (c: string): number => c.indexOf(first.from) + first.from.length + 2;
  it.each<[string, (code: string) => string, RegExp]>([
    ['a cut with other code', (c) => `${c.slice(0, inside(c))}x${c.slice(inside(c) + 1)}`, /not as expected/],
    ['a cut whose end is gone', (c) => c.replace(first.until, ''), /not as expected/],
    ['a cut whose start is gone', (c) => c.replace(first.from, ''), /not found once/],
    ['a cut whose start is there twice', (c) => `${c};${first.from}`, /not found once/],
  ])('fails closed on %s', (_case, change, message) => {
    expect(() => withoutUnusedCode(change(original))).toThrow(message);
  });
});

describe("the plugin's checks of the bundle", () => {
  const check = (code: string): unknown => {
    const { renderChunk } = reactModules() as unknown as { renderChunk: (code: string, chunk: object) => unknown };
    const context = {
      error: (message: string): never => {
        throw new Error(message);
      },
    };
    return renderChunk.call(context, code, { fileName: 'index.js' });
  };
  // React DOM's own two writes of the component stack, in every bundle.
  const writes = 'a={componentStack:b};c={componentStack:d};';

  it('passes a bundle that names none of what is left out', () => {
    expect(check(`${writes}class A{render(){}}`)).toBeNull();
  });

  it.each([
    ['a legacy context', `${writes}A.contextTypes={}`, /declares a legacy context/],
    ['a lifecycle that is left out', `${writes}class A{componentDidMount(){}}`, /declares componentDidMount/],
    ['a read of the component stack', `${writes}f(info.componentStack)`, /reads componentStack/],
    ['a React DOM with other writes of it', 'a={componentStack:b};', /reads componentStack/],
  ])('fails the build on %s', (_case, code, message) => {
    expect(() => check(code)).toThrow(message);
  });
});
