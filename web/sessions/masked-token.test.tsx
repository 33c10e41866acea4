import { cleanup, render } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { MaskedToken } from './masked-token';

afterEach(cleanup);

describe('MaskedToken', () => {
  it.each([
    ['a short token', 'q7'],
    ['a long token', 'x'.repeat(300)],
    ['a placeholder', '(rejoin)'],
  ])('hides %s behind a mask of fixed length', (_name, token) => {
    const { container } = render(<MaskedToken grant={{ session_token: token }} />);
    expect(container.innerHTML).not.toContain(token);
    expect(container.textContent).toBe('••••••••••••');
  });

  it.each([
    ['missing', undefined],
    ['empty', ''],
    ['not text', 12345 as unknown as string],
  ])('shows the absent-value dash for a %s token', (_name, token) => {
    const { container } = render(<MaskedToken grant={{ session_token: token }} />);
    expect(container.textContent).toBe('—');
    expect(container.innerHTML).not.toContain('12345');
  });
});
