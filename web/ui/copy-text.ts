import { showNotice } from './notice';

/**
 * Writes `text` to the clipboard and tells the outcome in the notice area: "Copied", or
 * "Could not copy" for a missing clipboard or a refused write (the text stays on screen to
 * copy by hand). Call it synchronously inside the click handler, so the engine sees the
 * user's gesture.
 */
export function copyText(text: string): void {
  const refused = (): void => showNotice('Could not copy');
  let pending: Promise<void> | undefined;
  try {
    pending = globalThis.navigator?.clipboard?.writeText(text);
  } catch {
    refused();
    return;
  }
  if (!pending) {
    refused();
    return;
  }
  pending.then(() => showNotice('Copied'), refused);
}
