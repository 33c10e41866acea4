// React, its DOM renderer and the scheduler as ES modules in the production bundle.
//
// The three packages ship only as CommonJS. Bundled as such, each is one wrapped function
// whose exports object keeps every export alive and whose inner names the minifier must
// treat as one closure. Rewritten here to ES modules (the same production files, byte for
// byte, with only the module format changed), their top-level names become module-scope
// names: the minifier mangles them with the console's own, and the bundler drops exports
// the console never imports (legacy render, hydration, createFactory, ...).

import { createHash } from 'node:crypto';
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
/**
 * The class lifecycles no component of the console declares: the will- ones, derived state
 * from props, and (its one class, the view boundary, has none of them) the did- ones, the
 * unmount, shouldComponentUpdate and the snapshot before an update.
 */
const unusedLifecycle =
  '(?:(?:UNSAFE_)?componentWill(?:Mount|ReceiveProps|Update)|getDerivedStateFromProps|componentDid(?:Mount|Update)|componentWillUnmount|shouldComponentUpdate|getSnapshotBeforeUpdate)\\b';
const unusedLifecycleRead = new RegExp(`(?<![\\w$.])[\\w$]+(?:\\.[\\w$]+)*\\.${unusedLifecycle}`, 'g');
/** One of those lifecycles named anywhere in the bundle. */
export const unusedLifecycleName = new RegExp(`\\b${unusedLifecycle}`);
/**
 * React DOM's exports that the production build leaves out (importing one fails the build):
 * those that hydrate, those that make or use a legacy (not concurrent) root, and createPortal
 * (its children are left out, `unusedCodeCuts`).
 */
export const leftOutExports = [
  'hydrate',
  'hydrateRoot',
  'render',
  'unmountComponentAtNode',
  'unstable_renderSubtreeIntoContainer',
  'createPortal',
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
 * componentWillUpdate (each also as UNSAFE_), getDerivedStateFromProps, componentDidMount,
 * componentDidUpdate, componentWillUnmount, shouldComponentUpdate and getSnapshotBeforeUpdate.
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
  if (lifecycleReads !== 54 || lifecycleNames !== 54)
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
 * React's exports the console never uses and whose code React DOM's production build
 * leaves out (importing one fails the build): the element types Profiler and Suspense
 * (with SuspenseList and Offscreen, which this release does not export, their fibers are
 * tags 12, 13, 19 and 22; 23, LegacyHidden, is never made at all), and the hooks
 * useDeferredValue, useTransition, useImperativeHandle and useInsertionEffect, and lazy.
 */
export const leftOutReactExports = [
  'Profiler',
  'Suspense',
  'useDeferredValue',
  'useTransition',
  'useImperativeHandle',
  'useInsertionEffect',
  'lazy',
];

/**
 * The code in React DOM's production file, after `withoutHydration`, that the console never
 * reaches: each cut runs from its `from` (removed) up to the first `until` after it (kept), is
 * replaced by `by` (nothing unless given), and must be `length` characters whose SHA-256
 * begins with `digest`. The first cut makes the element types left out of React fall through
 * to React DOM's "Element type is invalid" error, so no fiber of those kinds is ever made;
 * the next are the branches for them (of beginWork, the bailout, completeWork, unwindWork and
 * the commit phases), which then never run. Then what is left of hydration: the deletion of a
 * DehydratedFragment (tag 18, made only while hydrating), popHydrationState (true only for
 * the hydration parent, which only hydration sets, so false), and the hydration root's
 * scheduleHydration (hydrateRoot, the one maker of that root, is left out). Then the hook
 * dispatchers' entries for the hooks left out of React (and useMutableSource, which this
 * release of React does not export). Then the tests of `document.documentMode`, a property
 * only Internet Explorer has: in the engines the console runs in it is undefined. Last, the
 * children and fibers of portals and lazy components (createPortal and lazy are left out):
 * such a child or element type is refused like any other object that is not an element.
 * And the component stack handed to componentDidCatch is empty: building it called each
 * component outside React to read a line of a thrown error's stack, and no component of the
 * console reads it (the plugin fails the build if the bundle names it more than React DOM's
 * own two writes, `componentStackWrites`).
 */
export const unusedCodeCuts = [
  {
    what: 'the element types Profiler, Suspense, SuspenseList and Offscreen (createFiberFromTypeAndProps)',
    from: 'case Aa:return a=Bg(12,c,b,e|2)',
    until: 'default:if("object"===typeof a&&null!==a)switch(a.$$typeof){case Ba:g=10',
    length: 206,
    digest: '040643d1aea1816f',
  },
  {
    what: 'beginWork of a Suspense boundary',
    from: 'case 13:return oj(a,b,c);',
    until: 'case 4:return yh(b,b.stateNode.containerInfo)',
    length: 25,
    digest: 'b5f989bd0b1212a7',
  },
  {
    what: 'beginWork of a SuspenseList and an Offscreen subtree',
    from: 'case 19:return xj(a,b,c);case 22:return dj(a,b,c)',
    until: '}throw Error(p(156,b.tag))',
    length: 49,
    digest: 'a27b7b3f527dd944',
  },
  {
    what: 'the bailout of a Suspense boundary, a SuspenseList and an Offscreen subtree',
    from: 'case 13:d=b.memoizedState;',
    until: '}return Zi(a,b,c)}var zj,Aj,Bj,Cj;',
    length: 477,
    digest: 'e8f527b6ba296dc1',
  },
  {
    what: 'completeWork of a Suspense boundary',
    from: 'case 13:E(L);d=b.memoizedState;',
    until: 'case 4:return zh(),',
    length: 673,
    digest: 'ac2bcf3fd9e35f27',
  },
  {
    what: 'completeWork of a SuspenseList and an Offscreen subtree',
    from: 'case 19:E(L);f=b.memoizedState;',
    until: 'case 24:return null;case 25',
    length: 1675,
    digest: 'e719849cac49a896',
  },
  {
    what: 'unwindWork of a Suspense boundary and a SuspenseList',
    from: 'case 13:E(L);a=b.memoizedState;',
    until: 'case 4:return zh(),null;',
    length: 184,
    digest: 'ca23b1502ba83e4f',
  },
  {
    what: 'the deletion of an Offscreen subtree (commitDeletionEffectsOnFiber)',
    from: 'case 22:1?(U=(d=U)||null!==',
    until: 'default:Yj(a,b,c)}',
    length: 75,
    digest: '3920fddda757200b',
  },
  {
    what: 'the mutation effects of a Suspense boundary, an Offscreen subtree and a SuspenseList',
    from: 'case 13:ck(b,a);ek(a);e=a.child;',
    until: 'case 21:break;default:ck(b,',
    length: 1547,
    digest: 'e7c27b9bbe76c10a',
  },
  {
    what: 'the layout effects of a Suspense boundary (commitLayoutEffectOnFiber)',
    from: 'case 13:if(null===b.memoizedState){var l=b.alternate;',
    until: 'case 19:case 17:',
    length: 136,
    digest: '06301bf1b0419481',
  },
  {
    what: 'the layout effects of an Offscreen subtree (commitLayoutEffects_begin)',
    from: 'if(22===e.tag&&d){',
    until: 'else 0!==(e.subtreeFlags&8772)',
    by: 'if(!1);',
    length: 314,
    digest: 'b5355a9b827741e7',
  },
  {
    what: 'the deletion of a server-rendered Suspense boundary (DehydratedFragment, tag 18)',
    from: 'case 18:null!==X&&(Xj?(a=X,c=c.stateNode,',
    until: 'case 4:d=X;e=Xj;X=c.stateNode.containerInfo;',
    length: 131,
    digest: '314dedee1a5bc9f5',
  },
  {
    what: 'popHydrationState, as false: no fiber is ever the hydration parent',
    from: 'function Gg(a){if(a!==xg)return!1;',
    until: 'function Hg(){',
    by: 'function Gg(){return!1}',
    length: 570,
    digest: '77b2a872e83807e0',
  },
  {
    what: "the hydration root's scheduleHydration (hydrateRoot is left out)",
    from: 'ml.prototype.unstable_scheduleHydration=',
    until: 'function nl(a){',
    length: 194,
    digest: '8d66c4874c8b17c2',
  },
  {
    what: 'the mount dispatch of the hooks left out (HooksDispatcherOnMount)',
    from: 'useImperativeHandle:function(a,b,c){c=null!==c&&void 0!==c?c.concat([a]):null;',
    until: 'useLayoutEffect:function(a,b){return ki(4194308,4,a,b)},',
    length: 121,
    digest: '9ddb483940afc0e0',
  },
  {
    what: 'the mount dispatch of useInsertionEffect',
    from: 'useInsertionEffect:function(a,b){return ki(4,2,a,b)},',
    until: 'useMemo:function(a,b){var c=Th();',
    length: 53,
    digest: 'bc9efa1132e47c5e',
  },
  {
    what: 'the mount dispatch of useDeferredValue, useTransition and useMutableSource',
    from: 'useDeferredValue:function(a){return Th().memoizedState=a},',
    until: 'useSyncExternalStore:function(a,b,c){var d=M,e=Th();',
    length: 188,
    digest: 'bc08e72900193e5d',
  },
  {
    what: 'the update dispatch of useImperativeHandle and useInsertionEffect (HooksDispatcherOnUpdate)',
    from: 'useImperativeHandle:qi,useInsertionEffect:ni,useLayoutEffect:oi,useMemo:ti,useReducer:Wh,',
    until: 'useRef:ji,useState:function(){return Wh(Vh)},',
    by: 'useLayoutEffect:oi,useMemo:ti,useReducer:Wh,',
    length: 89,
    digest: '7b020b03239a6364',
  },
  {
    what: 'the update dispatch of useDeferredValue, useTransition and useMutableSource',
    from: 'useDeferredValue:function(a){var b=Uh();return ui(b,N.memoizedState,a)},',
    until: 'useSyncExternalStore:Zh,useId:wi,unstable_isNewReconciler:!1},Qh=',
    length: 167,
    digest: 'd6d21f2971422ce5',
  },
  {
    what: 'the rerender dispatch of useImperativeHandle and useInsertionEffect (HooksDispatcherOnRerender)',
    from: 'useImperativeHandle:qi,useInsertionEffect:ni,useLayoutEffect:oi,useMemo:ti,useReducer:Xh,',
    until: 'useRef:ji,useState:function(){return Xh(Vh)},',
    by: 'useLayoutEffect:oi,useMemo:ti,useReducer:Xh,',
    length: 89,
    digest: '834f7a5e92752723',
  },
  {
    what: 'the rerender dispatch of useDeferredValue, useTransition and useMutableSource',
    from: 'useDeferredValue:function(a){var b=Uh();return null===',
    until: 'useSyncExternalStore:Zh,useId:wi,unstable_isNewReconciler:!1};',
    length: 195,
    digest: '1df48baffbc75e0c',
  },
  {
    what: 'the document mode read for text input (BeforeInputEventPlugin)',
    from: 'ia&&"documentMode"in document&&(be=document.documentMode);',
    until: 'var ce=ia&&"TextEvent"in window&&!be',
    length: 58,
    digest: '40341d5638e6a917',
  },
  {
    what: 'the document mode test of the input event (ChangeEventPlugin)',
    from: '&&(!document.documentMode||9<document.documentMode)}',
    until: 'function Ae(){',
    by: '}',
    length: 52,
    digest: 'cd9f485061387839',
  },
  {
    what: 'the document mode test of selection events (SelectEventPlugin)',
    from: 'ia&&"documentMode"in document&&11>=document.documentMode,',
    until: 'Qe=null,Re=null,Se=null,Te=!1;',
    by: '!1,',
    length: 57,
    digest: '13da65280cb77a89',
  },
  {
    what: 'a portal or a lazy component as a new child (createChild)',
    from: 'case wa:return b=Sg(b,a.mode,c),b.return=a,b;case Ha:',
    until: 'if(eb(b)||Ka(b))return b=Tg(b,a.mode,c,null)',
    by: '}',
    length: 95,
    digest: 'b8d0a52191567cf3',
  },
  {
    what: 'a portal or a lazy component in the place of an old child (updateSlot)',
    from: 'case wa:return c.key===e?l(a,b,c,d):null;case Ha:',
    until: 'if(eb(c)||Ka(c))return null!==e?null:m(a,b,c,d,null)',
    by: '}',
    length: 90,
    digest: 'e62661e48c0f2ffa',
  },
  {
    what: 'a portal or a lazy component found by its key (updateFromMap)',
    from: 'case wa:return a=a.get(null===d.key?c:d.key)||null,l(b,a,d,e);case Ha:',
    until: 'if(eb(d)||Ka(d))return a=a.get(c)||null,m(b,a,d,e,null)',
    by: '}',
    length: 116,
    digest: 'eaf7125532e4fcaf',
  },
  {
    what: 'a portal or a lazy component as the one child (reconcileChildFibers)',
    from: 'case wa:a:{for(l=f.key;null!==',
    until: 'if(eb(f))return n(a,d,f,h);',
    by: '}',
    length: 348,
    digest: 'e42f85ed99aec842',
  },
  {
    what: 'the element type of a lazy component (createFiberFromTypeAndProps)',
    from: 'case Ha:g=16;d=null;break a}',
    until: 'throw Error(p(130,null==a?a:typeof a,""));}b=Bg(g,c,b,e);',
    by: '}',
    length: 28,
    digest: '2bb66741a5c6215b',
  },
  {
    what: 'beginWork of a lazy component (mountLazyComponent)',
    from: 'case 16:d=b.elementType;a:{ij(a,b);',
    until: 'case 0:return d=b.type,e=b.pendingProps,e=b.elementType===d?e:Ci(d,e),cj(a,b,d,e,c);',
    length: 306,
    digest: '2452d35befa24bcb',
  },
  {
    what: 'the component stack of a caught error (describeFiber), as empty: the console reads none',
    from: 'function Pa(a){switch(a.tag){case 5:return Ma(a.type);',
    until: 'function Qa(a){',
    by: 'function Pa(){return""}',
    length: 282,
    digest: 'fc01e6c4e4d4ac3f',
  },
];

/** How many times React DOM names `componentStack`: the two error infos it writes. */
export const componentStackWrites = 2;

/** The first 16 hex digits of the SHA-256 of `text`. */
export const digestOf = (text) => createHash('sha256').update(text).digest('hex').slice(0, 16);

/**
 * Removes the code of the fiber kinds the console never makes (`unusedCodeCuts`) from React
 * DOM's production file as `withoutHydration` leaves it. Throws when a cut's `from` is not
 * there exactly once, its `until` does not follow, or what lies between has another length
 * or digest (a changed package fails the build).
 */
export function withoutUnusedCode(source) {
  let code = source;
  for (const cut of unusedCodeCuts) {
    const at = code.indexOf(cut.from);
    if (at < 0 || code.indexOf(cut.from, at + 1) >= 0)
      throw new Error(`react-modules: react-dom ${cut.what} not found once`);
    const end = code.indexOf(cut.until, at + cut.from.length);
    const removed = end < 0 ? '' : code.slice(at, end);
    if (end < 0 || removed.length !== cut.length || digestOf(removed) !== cut.digest)
      throw new Error(`react-modules: react-dom ${cut.what} not as expected`);
    code = code.slice(0, at) + (cut.by ?? '') + code.slice(end);
  }
  return code;
}

/**
 * The Vite plugin: production builds only; tests and the dev server keep the packages as shipped.
 * The production bundle also leaves out React's connection to its developer tools, a browser
 * extension that the shell's webview never runs, React DOM's hydration of server-rendered
 * markup, which the console never has, and its legacy roots, which it never makes
 * (`withoutHydration`), and the code of the Profiler, Suspense, SuspenseList and Offscreen
 * element types, which it never renders (`withoutUnusedCode`); the dev server keeps all of them.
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
      // The component stack is left empty (withoutUnusedCode): nothing but React DOM's own writes may name it.
      if ((code.match(/\bcomponentStack\b/g)?.length ?? 0) !== componentStackWrites)
        this.error(`react-modules: ${chunk.fileName} reads componentStack, which the bundle leaves empty`);
      return null;
    },
    load(id) {
      // The client entry point of the production build passes createRoot on; hydrateRoot is
      // left out, since the production build cannot hydrate (withoutHydration).
      if (id === clientId) return "export { createRoot } from 'react-dom';";
      const name = byFile.get(id);
      if (!name) return null;
      const source = readFileSync(id, 'utf8');
      if (name === 'react-dom')
        return commonJsToModule(withoutUnusedCode(withoutHydration(source)), name, leftOutExports);
      return commonJsToModule(source, name, name === 'react' ? leftOutReactExports : []);
    },
  };
}
