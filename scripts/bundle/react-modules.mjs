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
const files = {
  react: packageFile('react', 'cjs/react.production.min.js'),
  'react-dom': packageFile('react-dom', 'cjs/react-dom.production.min.js'),
  scheduler: packageFile('scheduler', 'cjs/scheduler.production.min.js'),
};
const clientId = '\0react-dom-client';
const byFile = new Map(Object.entries(files).map(([name, file]) => [file, name]));

/**
 * Rewrites one of the production CommonJS files as an ES module: each `exports.name`
 * (written or read) becomes a module variable exported under its name, and each
 * `var x=require("pkg")` declarator becomes `import * as x from "pkg"`.
 * Throws when the file has a shape this rewrite does not know, so a changed
 * package fails the build instead of bundling wrongly.
 */
export function commonJsToModule(source, name) {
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
    `export {${names.map((n) => `$exports_${n} as ${n}`).join(',')}};`,
  ].join('\n');
}

/**
 * The Vite plugin: production builds only; tests and the dev server keep the packages as shipped.
 * The production bundle also leaves out React's connection to its developer tools, a browser
 * extension that the shell's webview never runs; the dev server keeps it.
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
    load(id) {
      // The client entry point of the production build passes createRoot and hydrateRoot on.
      if (id === clientId) return "export { createRoot, hydrateRoot } from 'react-dom';";
      const name = byFile.get(id);
      return name ? commonJsToModule(readFileSync(id, 'utf8'), name) : null;
    },
  };
}
