import { privateNamesCheck, privateNamesPattern } from './scripts/bundle/private-names.mjs';
import { reactModules } from './scripts/bundle/react-modules.mjs';
import { defineConfig } from 'vitest/config';

// The console is built from web/ into dist/, which the shell compiles into its asset table.
export default defineConfig({
  root: 'web',
  base: '/',
  publicDir: 'public',
  plugins: [reactModules(), privateNamesCheck()],
  oxc: {
    jsx: { runtime: 'classic', pragma: '_jsxH', pragmaFrag: '_jsxF' },
    jsxInject: "import { createElement as _jsxH, Fragment as _jsxF } from 'react'",
  },
  build: {
    outDir: '../dist',
    emptyOutDir: true,
    modulePreload: false,
    target: 'es2022',
    cssTarget: ['chrome130', 'safari18'],
    // Terser packs the bundle tighter than the default minifier, for the size budget.
    minify: 'terser',
    terserOptions: {
      module: true,
      // Symbol.for only looks a symbol up in the registry: an unused one (React's element
      // types the console never makes) can go.
      compress: { passes: 2, ecma: 2020, pure_getters: true, pure_funcs: ['Symbol.for'] },
      // Property names only from the list of names that never leave the script.
      // builtins: the listed names are renamed even where terser's list of DOM names has them.
      mangle: { toplevel: true, properties: { regex: privateNamesPattern, builtins: true } },
      format: { ecma: 2020 },
    },
  },
  server: {
    host: '127.0.0.1',
    port: 5173,
    strictPort: true,
    proxy: {
      '/api/v1': {
        target: `http://127.0.0.1:${process.env.STAND_IN_PORT ?? '8787'}`,
        changeOrigin: true,
      },
    },
  },
  test: {
    root: '.',
    include: ['web/**/*.test.{ts,tsx}', 'server/**/*.test.{ts,mjs}', 'scripts/**/*.test.ts'],
    environment: 'jsdom',
    globals: true,
    setupFiles: ['web/test-setup.ts'],
    env: { TZ: 'UTC', LANG: 'en_US.UTF-8' },
  },
});
