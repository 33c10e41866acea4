import type { Plugin } from 'vite';

/** Rewrites one of React's production CommonJS files as an ES module. */
export function commonJsToModule(source: string, name: string, leftOut?: readonly string[]): string;
/** React DOM's exports that hydrate, which the production build leaves out. */
export const hydratingExports: readonly string[];
/** React DOM's production file with its hydration flag left false for good. */
export function withoutHydration(source: string): string;
/** The Vite plugin that bundles React, react-dom and the scheduler as ES modules. */
export function reactModules(): Plugin;
