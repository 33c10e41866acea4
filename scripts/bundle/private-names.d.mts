import type { Plugin } from 'vite';

/** Property names that never leave the script, which the production build shortens. */
export const privateNames: readonly string[];
/** The terser setting that renames exactly the listed properties. */
export const privateNamesPattern: RegExp;
/** The listed names the DOM, the language or React's types declare. */
export function declaredNames(names?: readonly string[]): string[];
/** The listed names that appear as a string (in any quotes) in `code`. */
export function namesAsText(code: string, names?: readonly string[]): string[];
/** The console's own sources under `root`: every .ts and .tsx file but tests and fixtures. */
export function consoleSources(root: string): string[];
/** The listed names that are a field of data crossing the console's edge. */
export function outsideNames(files: readonly string[], names?: readonly string[]): string[];
/** The Vite plugin that checks the list against the bundle before it is minified. */
export function privateNamesCheck(): Plugin;
