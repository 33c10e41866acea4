import { showNotice } from './notice';

/**
 * Offers `text` as a CSV file named `name`: the console's own download, which a browser saves
 * as it saves any download and the desktop program through the desktop's save dialog.
 * Call it inside the click handler. A page that cannot make the file says so in the notice
 * area; no success is claimed, since only the browser or the dialog knows where it went.
 */
export function saveTextFile(name: string, text: string): void {
  try {
    const url = URL.createObjectURL(new Blob([text], { type: 'text/csv;charset=utf-8' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    // The download has read the file long before; only then is it let go.
    setTimeout(() => URL.revokeObjectURL(url), 60_000);
  } catch {
    showNotice('Could not export');
  }
}
