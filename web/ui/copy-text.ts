/**
 * Writes `text` to the clipboard. Call it synchronously inside the click handler, so the
 * engine sees the user's gesture. A missing clipboard or a refused write is ignored: the
 * console has nothing better to offer and the text stays on screen to copy by hand.
 */
export function copyText(text: string): void {
  try {
    const pending = globalThis.navigator?.clipboard?.writeText(text);
    if (pending) pending.catch(() => {});
  } catch {
    // A clipboard that throws outright is a refusal like any other.
  }
}
