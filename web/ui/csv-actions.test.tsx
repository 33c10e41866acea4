import { render, renderHook, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { CsvActions } from './csv-actions';
import { useNotice } from './notice';

const noticeText = (): string | undefined => renderHook(() => useNotice()).result.current?.text;

/** Stands in for the page's file URLs; gives the files made and the links followed. */
function watchDownloads(): { files: Blob[]; links: { href: string; download: string }[] } {
  const files: Blob[] = [];
  const links: { href: string; download: string }[] = [];
  Object.assign(URL, {
    createObjectURL: vi.fn((blob: Blob) => {
      files.push(blob);
      return `blob:console/${files.length}`;
    }),
    revokeObjectURL: vi.fn(),
  });
  vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(function (this: HTMLAnchorElement) {
    links.push({ href: this.getAttribute('href') ?? '', download: this.download });
    expect(this.isConnected).toBe(true);
  });
  return { files, links };
}

afterEach(() => vi.restoreAllMocks());

describe('CsvActions', () => {
  it('downloads the CSV as a UTF-8 file marked for spreadsheets, made when pressed', async () => {
    const { files, links } = watchDownloads();
    const csv = vi.fn(() => 'Machine\r\nZoë\r\n');
    render(<CsvActions name="sessions" csv={csv} />);
    expect(csv).not.toHaveBeenCalled();
    await userEvent.click(screen.getByRole('button', { name: 'Export CSV' }));
    expect(links).toEqual([{ href: 'blob:console/1', download: 'sessions.csv' }]);
    expect(files[0].type).toBe('text/csv;charset=utf-8');
    expect([...new Uint8Array(await files[0].arrayBuffer())]).toEqual([
      ...new TextEncoder().encode('\uFEFFMachine\r\nZoë\r\n'),
    ]);
    expect(document.querySelector('a')).toBeNull();
    expect(noticeText()).toBeUndefined();
  });

  it('says so when the page cannot make the file', async () => {
    Object.assign(URL, {
      createObjectURL: () => {
        throw new Error('refused');
      },
    });
    render(<CsvActions name="sessions" csv={() => 'a\r\n'} />);
    await userEvent.click(screen.getByRole('button', { name: 'Export CSV' }));
    expect(noticeText()).toBe('Could not export');
  });

  it('copies the CSV without the byte order mark', async () => {
    const user = userEvent.setup();
    const writeText = vi.spyOn(navigator.clipboard, 'writeText').mockResolvedValue();
    render(<CsvActions name="sessions" csv={() => 'a,b\r\n'} />);
    await user.click(screen.getByRole('button', { name: 'Copy as CSV' }));
    expect(writeText).toHaveBeenCalledWith('a,b\r\n');
  });

  it('is unavailable while there is nothing to export', () => {
    render(<CsvActions name="sessions" csv={() => ''} disabled />);
    expect(screen.getByRole('button', { name: 'Export CSV' })).toBeDisabled();
    expect(screen.getByRole('button', { name: 'Copy as CSV' })).toBeDisabled();
  });
});
