/** One entry of the command palette: what it reads, the text it is found by, what it does. */
export interface Command {
  label: string;
  /** Looked through besides the label (a machine id, an IP); shown muted beside it. */
  hint?: string;
  run: () => void;
}

/**
 * How well `text` (lower case) matches the query `q` (lower case, not empty): 0 the whole
 * text, 1 its start, 2 the start of a word, 3 anywhere, 4 its letters in order; -1 not at all.
 */
export function matchRank(text: string, q: string, inOrder = true): number {
  if (text === q) return 0;
  const at = text.indexOf(q);
  if (at === 0) return 1;
  if (at > 0) return ' -._:/('.includes(text[at - 1]) ? 2 : 3;
  if (!inOrder) return -1;
  let from = 0;
  for (const ch of q) {
    from = text.indexOf(ch, from) + 1;
    if (from === 0) return -1;
  }
  return 4;
}

/** The lower-case label and hint of each command of a list, worked out once per list. */
const lowered = new WeakMap<readonly Command[], [string, string][]>();

/**
 * The best `limit` commands for a query, best match first and in their given order among
 * equals; with a blank query the first `limit`. One pass over texts lowered once per list,
 * so that 100,000 endpoints answer within a keystroke.
 */
export function rankCommands(commands: readonly Command[], query: string, limit = 12): Command[] {
  const q = query.trim().toLowerCase();
  if (q === '') return commands.slice(0, limit);
  let texts = lowered.get(commands);
  if (!texts)
    lowered.set(commands, (texts = commands.map((c) => [c.label.toLowerCase(), (c.hint ?? '').toLowerCase()])));
  const ranks: Command[][] = [[], [], [], [], []];
  // Letters in order are looked for only when the closer matches leave room: they cost most.
  const rest: number[] = [];
  const best = (i: number, inOrder: boolean): number => {
    const [label, hint] = texts[i];
    const rank = matchRank(label, q, inOrder);
    const other = hint ? matchRank(hint, q, inOrder) : -1;
    return other >= 0 && (rank < 0 || other < rank) ? other : rank;
  };
  const add = (i: number, rank: number): void => {
    // Each rank keeps only its first `limit`: no more can be shown.
    if (rank >= 0 && ranks[rank].length < limit) ranks[rank].push(commands[i]);
  };
  for (let i = 0; i < commands.length; i++) {
    const rank = best(i, false);
    if (rank < 0) rest.push(i);
    else add(i, rank);
  }
  for (const i of rest) {
    if (ranks.reduce((n, r) => n + r.length, 0) >= limit) break;
    add(i, best(i, true));
  }
  return ranks.flat().slice(0, limit);
}
