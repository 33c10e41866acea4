/**
 * The first id "<prefix><n>" not in `taken`, trying `start`, then start + 1 and on, with the
 * number it carries. Rows made by the console are named by that number too.
 */
export function freeNumberedId(prefix: string, start: number, taken: Iterable<string>): { id: string; n: number } {
  const used = new Set(taken);
  let n = start;
  while (used.has(`${prefix}${n}`)) n += 1;
  return { id: `${prefix}${n}`, n };
}
