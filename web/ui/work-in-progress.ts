import { useEffect } from 'react';

/**
 * Work the technician has open that quitting would end: a session window, a toolbox run in
 * flight. Each holder names its kind with a singular noun ("remote session"); the frame
 * asks before the console is closed while anything is held.
 */
const held = new Set<{ kind: string }>();

/** Marks one piece of work as open; the returned function releases it (again is harmless). */
export function holdWork(kind: string): () => void {
  const piece = { kind };
  held.add(piece);
  return () => held.delete(piece);
}

/** The kinds of work held now, one entry a piece, oldest first. */
export function heldWork(): string[] {
  return [...held].map((piece) => piece.kind);
}

/** Holds work of `kind` while the calling component is mounted and `active` is true. */
export function useHeldWork(kind: string, active = true): void {
  useEffect(() => (active ? holdWork(kind) : undefined), [kind, active]);
}

/** The question asked before quitting, "Quit and end 2 remote sessions and 1 toolbox run?"; empty when nothing is held. */
export function quitQuestion(kinds: readonly string[]): string {
  const counts: Record<string, number> = {};
  for (const kind of kinds) counts[kind] = (counts[kind] ?? 0) + 1;
  const parts = Object.entries(counts).map(([kind, n]) => `${n} ${kind}${n > 1 ? 's' : ''}`);
  return parts.length > 0 ? `Quit and end ${parts.join(' and ')}?` : '';
}

/**
 * The page's `beforeunload` handler: while work is held it asks the engine to confirm
 * closing, with the question as the event's text.
 */
export function askBeforeQuitting(event: BeforeUnloadEvent): void {
  const question = quitQuestion(heldWork());
  if (question === '') return;
  event.preventDefault();
  // Engines that still show the page's own text take it from here.
  event.returnValue = question;
}
