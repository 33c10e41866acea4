import type { CompilerOptions } from 'typescript';

/** The field names of the outside data (wire, storage, channel) that the program `files` reads and writes. */
export function outsideFieldNames(files: readonly string[], options?: CompilerOptions): Set<string>;
