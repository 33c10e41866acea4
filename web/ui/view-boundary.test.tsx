import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { describe, expect, it } from 'vitest';
import { quietRenderErrors } from './quiet-render-errors.fixture';
import { ViewBoundary, thrownText } from './view-boundary';

quietRenderErrors();

describe('thrownText', () => {
  const unprintable = Object.create(null) as object;
  it.each<[string, unknown, string]>([
    ['an error', new Error('bad record'), 'bad record'],
    ['an error without a message', new RangeError(), 'RangeError'],
    ['a thrown text', 'plain', 'plain'],
    ['an empty text', '', 'unknown error'],
    ['an object that cannot become text', unprintable, 'unknown error'],
    ['a symbol', Symbol('s'), 'Symbol(s)'],
  ])('%s', (_case, thrown, text) => {
    expect(thrownText(thrown)).toBe(text);
  });
});

describe('ViewBoundary', () => {
  const failing = { now: true };
  let mounts = 0;
  function Counter(): JSX.Element {
    const [n] = useState(() => ++mounts);
    if (failing.now) throw new Error('no rows');
    return <p>mount {n}</p>;
  }

  it('replaces a throwing view by its name, the message and Reload section, which mounts it afresh', async () => {
    failing.now = true;
    mounts = 0;
    const user = userEvent.setup();
    render(
      <>
        <ViewBoundary name="Alerts">
          <Counter />
        </ViewBoundary>
        <button type="button">outside</button>
      </>,
    );
    expect(screen.getByRole('alert')).toHaveTextContent('Alerts stopped working');
    expect(screen.getByRole('alert')).toHaveTextContent('no rows');
    expect(screen.getByRole('button', { name: 'outside' })).toBeInTheDocument();

    failing.now = false;
    await user.click(screen.getByRole('button', { name: 'Reload section' }));
    expect(screen.queryByRole('alert')).toBeNull();
    expect(screen.getByText(/^mount \d+$/)).toBeInTheDocument();
  });

  it('puts the notice where `around` says', () => {
    failing.now = true;
    render(
      <ViewBoundary name="Remote session" around={(notice) => <div data-testid="window">{notice}</div>}>
        <Counter />
      </ViewBoundary>,
    );
    expect(screen.getByTestId('window')).toHaveTextContent('Remote session stopped working');
  });
});
