import { afterEach, describe, expect, it, vi } from 'vitest';
import { copyText } from './copy-text';
import { useNotice } from './notice';
import { renderHook } from '@testing-library/react';

function setClipboard(clipboard: unknown): void {
  Object.defineProperty(navigator, 'clipboard', { value: clipboard, configurable: true });
}

const noticeText = (): string | undefined => renderHook(() => useNotice()).result.current?.text;

describe('copyText', () => {
  afterEach(() => setClipboard(undefined));

  it('writes the text within the same call, so the gesture still counts, then says Copied', async () => {
    const writeText = vi.fn(() => Promise.resolve());
    setClipboard({ writeText });
    copyText('https://portal.example/j/123');
    expect(writeText).toHaveBeenCalledWith('https://portal.example/j/123');
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(noticeText()).toBe('Copied');
  });

  it.each<[string, unknown]>([
    ['no clipboard', undefined],
    ['a clipboard without writeText', {}],
    ['a refused write', { writeText: () => Promise.reject(new DOMException('denied', 'NotAllowedError')) }],
    [
      'a write that throws',
      {
        writeText: () => {
          throw new Error('blocked');
        },
      },
    ],
  ])('says Could not copy for %s, without throwing', async (_case, clipboard) => {
    setClipboard(clipboard);
    const unhandled = vi.fn();
    process.on('unhandledRejection', unhandled);
    expect(() => copyText('x')).not.toThrow();
    await new Promise((resolve) => setTimeout(resolve, 0));
    process.off('unhandledRejection', unhandled);
    expect(unhandled).not.toHaveBeenCalled();
    expect(noticeText()).toBe('Could not copy');
  });
});
