// React, its DOM renderer and the scheduler as ES modules in the production bundle.
//
// The three packages ship only as CommonJS. Bundled as such, each is one wrapped function
// whose exports object keeps every export alive and whose inner names the minifier must
// treat as one closure. Rewritten here to ES modules (the same production files, byte for
// byte, with only the module format changed), their top-level names become module-scope
// names: the minifier mangles them with the console's own, and the bundler drops exports
// the console never imports (legacy render, hydration, createFactory, ...).

import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';

const require = createRequire(import.meta.url);
/** A file of an installed package (its exports map hides the cjs/ folder from resolve). */
const packageFile = (pkg, file) => join(dirname(require.resolve(`${pkg}/package.json`)), file);

/** The production CommonJS file behind each package the console's bundle imports. */
export const files = {
  react: packageFile('react', 'cjs/react.production.min.js'),
  'react-dom': packageFile('react-dom', 'cjs/react-dom.production.min.js'),
  scheduler: packageFile('scheduler', 'cjs/scheduler.production.min.js'),
};
const clientId = '\0react-dom-client';
const byFile = new Map(Object.entries(files).map(([name, file]) => [file, name]));

/**
 * Rewrites one of the production CommonJS files as an ES module: each `exports.name`
 * (written or read) becomes a module variable exported under its name (unless `leftOut`
 * lists it), and each
 * `var x=require("pkg")` declarator becomes `import * as x from "pkg"`.
 * Throws when the file has a shape this rewrite does not know, so a changed
 * package fails the build instead of bundling wrongly.
 */
export function commonJsToModule(source, name, leftOut = []) {
  const imports = [];
  let code = source.replace(/(var |,)(\w+)=require\("([\w-]+)"\)(?=[,;])/g, (_m, lead, local, pkg) => {
    if (!Object.hasOwn(files, pkg)) throw new Error(`react-modules: ${name} requires ${pkg}`);
    imports.push(`import * as ${local} from ${JSON.stringify(pkg)};`);
    return lead === 'var ' ? 'var ' : '';
  });
  // "var ," or a now-empty "var ;" left by the declarators that moved to imports.
  code = code.replace(/var ,/g, 'var ').replace(/var ;/g, '');
  const names = [...new Set([...code.matchAll(/\bexports\.(\w+)/g)].map((m) => m[1]))];
  code = code.replace(/\bexports\.(\w+)/g, (_m, n) => `$exports_${n}`);
  if (/\b(require|module|exports)\b/.test(code.replace(/"(?:[^"\\]|\\.)*"/g, '""'))) {
    throw new Error(`react-modules: ${name} still speaks CommonJS after the rewrite`);
  }
  if (names.length === 0) throw new Error(`react-modules: ${name} exports nothing`);
  return [
    ...imports,
    code,
    `var ${names.map((n) => `$exports_${n}`).join(',')};`,
    `export {${names
      .filter((n) => !leftOut.includes(n))
      .map((n) => `$exports_${n} as ${n}`)
      .join(',')}};`,
  ].join('\n');
}

/** React DOM's hydration flag (isHydrating, `I` in the production file) as declared. */
const hydrationFlagDeclaration = 'var xg=null,yg=null,I=!1,zg=null;';
const hydrationFlagAssignment = /(?<![\w$.])I=(?!=)/g;
const hydrationFlagSetting = /(?<![\w$.])I=![01]/g;
/** Reads of a suspense boundary's server-rendered content (`dehydrated`). */
const dehydratedRead = /(?<![\w$.])[\w$]+(?:\.[\w$]+)*\.dehydrated\b/g;
/** Reads of whether a root's content is server-rendered (`isDehydrated`). */
const rootDehydratedRead = /(?<![\w$.])[\w$]+(?:\.[\w$]+)*\.isDehydrated\b/g;
/** Tests of a fiber's concurrent mode bit (ConcurrentMode, 1), as `(x.mode&1)`, or `x.mode&1` before `?`, `&&` or `)`. */
const concurrentModeTest = /\([\w$]+\.mode&1\)|(?<![\w$.])[\w$]+\.mode&1(?=\?|&&|\))/g;
/**
 * React DOM's dispatch of a native event (`fd`). An event is held back and replayed only when
 * the instance that would handle it is still server-rendered (`Yc` finds one); with none
 * ever there, `Yc` always finds none, and the dispatch is its first branch alone.
 */
const blockedDispatch = [
  'var e=Yc(a,b,c,d);if(null===e)hd(a,b,d,id,c),Sc(a,d);',
  'else if(Uc(e,a,b,c,d))d.stopPropagation();',
  'else if(Sc(a,d),b&4&&-1<Rc.indexOf(a)){for(;null!==e;){var f=Cb(e);null!==f&&Ec(f);',
  'f=Yc(a,b,c,d);null===f&&hd(a,b,d,id,c);if(f===e)break;e=f}null!==e&&d.stopPropagation()}',
  'else hd(a,b,d,null,c)',
].join('');
const unblockedDispatch = 'Yc(a,b,c,d);hd(a,b,d,id,c);Sc(a,d)';
/** Reads of a component's legacy context declarations (`contextTypes`, `childContextTypes`). */
const legacyContextRead = /(?<![\w$.])[\w$]+(?:\.[\w$]+)*\.(?:childC|c)ontextTypes\b/g;
/** A legacy context declaration anywhere in the bundle. */
export const legacyContextName = /(?:childC|\bc)ontextTypes\b/;
/** The class lifecycles no component of the console declares (the will- ones, derived state from props). */
const unusedLifecycle = '(?:(?:UNSAFE_)?componentWill(?:Mount|ReceiveProps|Update)|getDerivedStateFromProps)\\b';
const unusedLifecycleRead = new RegExp(`(?<![\\w$.])[\\w$]+(?:\\.[\\w$]+)*\\.${unusedLifecycle}`, 'g');
/** One of those lifecycles named anywhere in the bundle. */
export const unusedLifecycleName = new RegExp(`\\b${unusedLifecycle}`);
/**
 * React DOM's exports that the production build leaves out (importing one fails the build):
 * those that hydrate, and those that make or use a legacy (not concurrent) root.
 */
export const leftOutExports = [
  'hydrate',
  'hydrateRoot',
  'render',
  'unmountComponentAtNode',
  'unstable_renderSubtreeIntoContainer',
];

/**
 * Leaves React DOM's hydration flag false for good, so the minifier drops the hydration code.
 * The console renders into an empty root with createRoot and never hydrates server markup:
 * the flag is set only on hydrateRoot's root or a server-rendered suspense boundary (and in
 * popping back up from one), so those assignments never run, and the ones that clear it
 * change nothing. They become `void 0`, leaving the declaration its one assignment.
 * A suspense boundary's `dehydrated` content is set only while hydrating and is null
 * otherwise, so its reads become `null` and the code that resumes such a boundary goes too;
 * a root is server-rendered only when made by hydrate or hydrateRoot, which the bundle does
 * not export (`leftOutExports`), so whether it is reads `!1`.
 * Nor does it export the calls that make a legacy root, so every root is concurrent, and
 * every fiber has the concurrent mode bit of its root: the tests of that bit read 1, and
 * the legacy-mode code goes. So does the replay of events held back for server-rendered
 * content (`blockedDispatch`), and, as no component of the console declares a legacy
 * context (the plugin fails the build if the bundle names one), React DOM's reads of those
 * declarations are `void 0` and the legacy context code goes. The same holds for the class
 * lifecycles no component declares: componentWillMount, componentWillReceiveProps,
 * componentWillUpdate (each also as UNSAFE_) and getDerivedStateFromProps.
 * Throws when the file has another shape (a changed package fails the build).
 */
export function withoutHydration(source) {
  const sites = [...source.matchAll(hydrationFlagAssignment)].map((m) => source.slice(m.index, m.index + 4));
  const set = sites.filter((s) => s === 'I=!0').length;
  const settings = source.match(hydrationFlagSetting)?.length;
  if (source.split(hydrationFlagDeclaration).length !== 2 || sites.length !== 7 || settings !== 7 || set !== 3) {
    throw new Error('react-modules: react-dom hydration flag not as expected');
  }
  const at = source.indexOf(hydrationFlagDeclaration);
  const kept = at + hydrationFlagDeclaration.indexOf('I=!1');
  const reads = source.match(dehydratedRead)?.length;
  const fields = source.match(/dehydrated\b/g)?.length;
  if (reads !== 13 || fields !== 15) throw new Error('react-modules: react-dom dehydrated boundaries not as expected');
  const rootReads = source.match(rootDehydratedRead)?.length;
  const rootFields = source.match(/isDehydrated\b/g)?.length;
  if (rootReads !== 7 || rootFields !== 9) throw new Error('react-modules: react-dom dehydrated roots not as expected');
  const modeTests = source.match(concurrentModeTest)?.length;
  const modeBits = source.match(/\.mode&1\b/g)?.length;
  if (modeTests !== 25 || modeBits !== 25)
    throw new Error('react-modules: react-dom concurrent mode tests not as expected');
  const contextReads = source.match(legacyContextRead)?.length;
  const contextNames = source.match(/(?:childC|\bc)ontextTypes\b/g)?.length;
  if (contextReads !== 5 || contextNames !== 5)
    throw new Error('react-modules: react-dom legacy context not as expected');
  const lifecycleReads = source.match(unusedLifecycleRead)?.length;
  const lifecycleNames = source.match(new RegExp(`\\b${unusedLifecycle}`, 'g'))?.length;
  if (lifecycleReads !== 30 || lifecycleNames !== 30)
    throw new Error('react-modules: react-dom class lifecycles not as expected');
  if (source.split(blockedDispatch).length !== 2)
    throw new Error('react-modules: react-dom event dispatch not as expected');
  return source
    .replace(hydrationFlagSetting, (m, offset) => (offset === kept ? m : 'void 0'))
    .replace(dehydratedRead, 'null')
    .replace(rootDehydratedRead, '!1')
    .replace(concurrentModeTest, '1')
    .replace(blockedDispatch, () => unblockedDispatch)
    .replace(legacyContextRead, 'void 0')
    .replace(unusedLifecycleRead, 'void 0');
}

/**
 * The Vite plugin: production builds only; tests and the dev server keep the packages as shipped.
 * The production bundle also leaves out React's connection to its developer tools, a browser
 * extension that the shell's webview never runs, React DOM's hydration of server-rendered
 * markup, which the console never has, and its legacy roots, which it never makes
 * (`withoutHydration`); the dev server keeps all of them.
 */
export function reactModules() {
  return {
    name: 'react-modules',
    apply: 'build',
    enforce: 'pre',
    config() {
      return { define: { __REACT_DEVTOOLS_GLOBAL_HOOK__: 'undefined' } };
    },
    resolveId(id) {
      if (id === 'react-dom/client') return clientId;
      return Object.hasOwn(files, id) ? files[id] : null;
    },
    renderChunk(code, chunk) {
      // The legacy context and unused lifecycle code is gone (withoutHydration): no component may declare them.
      if (legacyContextName.test(code)) this.error(`react-modules: ${chunk.fileName} declares a legacy context`);
      const lifecycle = unusedLifecycleName.exec(code);
      if (lifecycle)
        this.error(`react-modules: ${chunk.fileName} declares ${lifecycle[0]}, which the bundle leaves out`);
      return null;
    },
    load(id) {
      // The client entry point of the production build passes createRoot on; hydrateRoot is
      // left out, since the production build cannot hydrate (withoutHydration).
      if (id === clientId) return "export { createRoot } from 'react-dom';";
      const name = byFile.get(id);
      if (!name) return null;
      const source = readFileSync(id, 'utf8');
      return name === 'react-dom'
        ? commonJsToModule(withoutHydration(source), name, leftOutExports)
        : commonJsToModule(source, name);
    },
  };
}
