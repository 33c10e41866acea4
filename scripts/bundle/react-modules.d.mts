import type { Plugin } from 'vite';

/** The production CommonJS file behind each package the console's bundle imports. */
export const files: Readonly<Record<'react' | 'react-dom' | 'scheduler', string>>;
/** Rewrites one of React's production CommonJS files as an ES module. */
export function commonJsToModule(source: string, name: string, leftOut?: readonly string[]): string;
/** React DOM's exports that the production build leaves out: hydration and legacy roots. */
export const leftOutExports: readonly string[];
/** React DOM's production file without hydration, legacy-mode, legacy context and unused lifecycle code. */
export function withoutHydration(source: string): string;
/** React's exports that the production build leaves out: the element types whose fibers React DOM's rewrite removes. */
export const leftOutReactExports: readonly string[];
/** One cut of `withoutUnusedCode`: from `from` (removed) to the first `until` after it (kept), replaced by `by`. */
export interface CodeCut {
  readonly what: string;
  readonly from: string;
  readonly until: string;
  readonly by?: string;
  readonly length: number;
  readonly digest: string;
}
/** The code of the fiber kinds the console never makes (Profiler, Suspense, SuspenseList, Offscreen). */
export const unusedCodeCuts: readonly CodeCut[];
/** How many times React DOM names `componentStack`: the two error infos it writes. */
export const componentStackWrites: number;
/** The first 16 hex digits of the SHA-256 of `text`. */
export function digestOf(text: string): string;
/** React DOM's production file (as `withoutHydration` leaves it) without the code of `unusedCodeCuts`. */
export function withoutUnusedCode(source: string): string;
/** The Vite plugin that bundles React, react-dom and the scheduler as ES modules. */
export function reactModules(): Plugin;
/** A legacy context declaration (`contextTypes`, `childContextTypes`) anywhere in the bundle. */
export const legacyContextName: RegExp;
/** One of the class lifecycles the production bundle leaves out, named anywhere in the bundle. */
export const unusedLifecycleName: RegExp;
