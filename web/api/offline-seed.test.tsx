import { act, cleanup, render, renderHook, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ApiError } from './client';
import { ErrorBanner } from '../ui';
import { NotJsonAnswerError } from './client';
import { ListSource } from './list-source';
import { OfflineNote, SeedRefreshButton, useListSource, useOfflineSeed } from './offline-seed';

afterEach(cleanup);

interface Row {
  id: string;
}

const demoRows: readonly Row[] = Object.freeze([Object.freeze({ id: 'demo-1' }), Object.freeze({ id: 'demo-2' })]);

/** A load whose answers the test gives one by one. */
function controlledLoad(): {
  load: () => Promise<Row[]>;
  calls: () => number;
  resolve: (i: number, rows: Row[]) => Promise<void>;
  reject: (i: number, err: unknown) => Promise<void>;
} {
  const pending: { resolve: (rows: Row[]) => void; reject: (err: unknown) => void }[] = [];
  return {
    load: () => new Promise<Row[]>((resolve, reject) => pending.push({ resolve, reject })),
    calls: () => pending.length,
    resolve: (i, rows) => act(async () => pending[i].resolve(rows)),
    reject: (i, err) => act(async () => pending[i].reject(err)),
  };
}

function ListView({ load, onRender }: { load: () => Promise<Row[]>; onRender?: () => void }): JSX.Element {
  // A fresh arrow each render, as views naturally write it.
  const seed = useOfflineSeed(() => load(), demoRows, 'GET /agents');
  const [, setTick] = useState(0);
  onRender?.();
  return (
    <div>
      <SeedRefreshButton seed={seed} />
      <OfflineNote seed={seed} />
      <button type="button" onClick={seed.refresh}>
        Force reload
      </button>
      <button type="button" onClick={() => setTick((t) => t + 1)}>
        Rerender
      </button>
      <button type="button" onClick={() => seed.edit((list) => [...list, { id: 'local' }])}>
        Add locally
      </button>
      <ErrorBanner text={seed.error} />
      <ul>
        {seed.list.map((row) => (
          <li key={row.id}>{row.id}</li>
        ))}
      </ul>
    </div>
  );
}

const rows = (): string[] => screen.queryAllByRole('listitem').map((li) => li.textContent ?? '');
const note = (): HTMLElement | null => screen.queryByText('(offline seed — server unreachable)');

describe('offline seed', () => {
  it('shows Loading… and a disabled button until the list arrives', async () => {
    const server = controlledLoad();
    render(<ListView load={server.load} />);
    expect(screen.getByRole('button', { name: 'Loading…' })).toBeDisabled();
    expect(screen.getByRole('button', { name: 'Loading…' })).toHaveClass('btn', 'secondary');
    expect(rows()).toEqual([]);

    await server.resolve(0, [{ id: 'm-1' }]);
    expect(screen.getByRole('button', { name: 'Refresh' })).toBeEnabled();
    expect(rows()).toEqual(['m-1']);
    expect(note()).toBeNull();
    expect(screen.queryByRole('alert')).toBeNull();
  });

  it.each<[string, unknown, string]>([
    ['a transport failure', new TypeError('Failed to fetch'), 'No server answered GET /agents (Failed to fetch)'],
    [
      'an answer that is not JSON',
      new NotJsonAnswerError(),
      'No server answered GET /agents (the answer was a page, not JSON)',
    ],
  ])(
    'falls back to the demo rows with the note and the banner when no server answered: %s',
    async (_case, err, banner) => {
      const server = controlledLoad();
      render(<ListView load={server.load} />);
      await server.reject(0, err);
      expect(rows()).toEqual(['demo-1', 'demo-2']);
      expect(note()).toHaveClass('muted');
      // Calm: a polite status in the offline style, the reason in smaller type.
      expect(screen.getByRole('alert')).toHaveTextContent(banner);
      expect(screen.getByRole('alert')).toHaveClass('error-banner', 'offline');
      expect(screen.getByRole('alert').querySelector('.banner-reason')?.textContent).toMatch(/^ \(.+\)$/);
    },
  );

  it('shows a refusal with its status and message, and no rows in its place', async () => {
    const server = controlledLoad();
    render(<ListView load={server.load} />);
    await server.reject(0, new ApiError(503, 'maintenance', { error: 'maintenance' }));
    expect(rows()).toEqual([]);
    expect(note()).toBeNull();
    expect(screen.getByRole('alert')).toHaveTextContent('GET /agents 503: maintenance');
    expect(screen.getByRole('alert')).not.toHaveClass('offline');
  });

  it('treats a load that throws at once like any failure', async () => {
    render(
      <ListView
        load={() => {
          throw new TypeError('bad');
        }}
      />,
    );
    expect(await screen.findByRole('alert')).toHaveTextContent('No server answered GET /agents (bad)');
    expect(rows()).toEqual(['demo-1', 'demo-2']);
  });

  it('refresh clears the banner at once, keeps the list shown, and a success clears the note', async () => {
    const server = controlledLoad();
    const user = userEvent.setup();
    render(<ListView load={server.load} />);
    await server.reject(0, new TypeError('Failed to fetch'));

    await user.click(screen.getByRole('button', { name: 'Refresh' }));
    expect(screen.getByRole('button', { name: 'Loading…' })).toBeDisabled();
    expect(screen.queryByRole('alert')).toBeNull();
    expect(rows()).toEqual(['demo-1', 'demo-2']);
    expect(note()).not.toBeNull();

    await server.resolve(1, [{ id: 'm-9' }]);
    expect(rows()).toEqual(['m-9']);
    expect(note()).toBeNull();
    expect(screen.queryByRole('alert')).toBeNull();
  });

  it.each<[string, unknown, string]>([
    ['no server answers', new TypeError('Failed to fetch'), 'No server answered GET /agents'],
    ['the server refuses', new ApiError(503, 'maintenance', null), 'GET /agents 503: maintenance'],
  ])(
    'a failed refresh after a success, when %s, keeps the server rows with the time they were loaded',
    async (_case, err, banner) => {
      const server = controlledLoad();
      const user = userEvent.setup();
      render(<ListView load={server.load} />);
      await server.resolve(0, [{ id: 'm-1' }]);
      await user.click(screen.getByRole('button', { name: 'Refresh' }));
      await server.reject(1, err);
      expect(rows()).toEqual(['m-1']);
      expect(screen.getByRole('alert')).toHaveTextContent(banner);
      expect(note()).toBeNull();
      expect(screen.getByText(/^Shown as loaded at \d/)).toHaveClass('muted');

      await user.click(screen.getByRole('button', { name: 'Refresh' }));
      await server.resolve(2, [{ id: 'm-2' }]);
      expect(rows()).toEqual(['m-2']);
      expect(screen.queryByText(/^Shown as loaded at/)).toBeNull();
    },
  );

  it('a list held above the views is shared by them and kept when a view goes', async () => {
    const server = controlledLoad();
    const source = new ListSource(server.load, demoRows, 'GET /agents');
    function Shared(): JSX.Element {
      const seed = useListSource(source);
      return <p>{seed.list.map((r) => r.id).join(',') || (seed.loading ? 'loading' : 'none')}</p>;
    }
    const first = render(<Shared />);
    await server.resolve(0, [{ id: 'm-1' }]);
    first.unmount();
    // A view that opens again shows the rows at once while it loads them again.
    render(
      <>
        <Shared />
        <Shared />
      </>,
    );
    expect(screen.getAllByText('m-1')).toHaveLength(2);
    await server.reject(1, new TypeError('Failed to fetch'));
    expect(screen.getAllByText('m-1')).toHaveLength(2);
  });

  it('does not load again when the view merely re-renders', async () => {
    const server = controlledLoad();
    const user = userEvent.setup();
    render(<ListView load={server.load} />);
    await user.click(screen.getByRole('button', { name: 'Rerender' }));
    await user.click(screen.getByRole('button', { name: 'Rerender' }));
    expect(server.calls()).toBe(1);
  });

  it('ignores an answer that a newer load superseded', async () => {
    const server = controlledLoad();
    const user = userEvent.setup();
    render(<ListView load={server.load} />);
    await user.click(screen.getByRole('button', { name: 'Force reload' }));
    await server.resolve(1, [{ id: 'new' }]);
    await server.reject(0, new ApiError(503, 'late', null));
    expect(rows()).toEqual(['new']);
    expect(screen.queryByRole('alert')).toBeNull();
  });

  it('ignores an answer that arrives after the view is gone', async () => {
    const server = controlledLoad();
    const onRender = vi.fn();
    const { unmount } = render(<ListView load={server.load} onRender={onRender} />);
    unmount();
    const renders = onRender.mock.calls.length;
    await server.reject(0, new ApiError(503, 'late', null));
    await server.resolve(0, [{ id: 'late' }]);
    expect(onRender).toHaveBeenCalledTimes(renders);
  });

  it('a local edit shows until the next load replaces it', async () => {
    const server = controlledLoad();
    const user = userEvent.setup();
    render(<ListView load={server.load} />);
    await server.resolve(0, [{ id: 'm-1' }]);
    await user.click(screen.getByRole('button', { name: 'Add locally' }));
    expect(rows()).toEqual(['m-1', 'local']);
    await user.click(screen.getByRole('button', { name: 'Refresh' }));
    // Still shown while the reload runs, then gone with its answer.
    expect(rows()).toEqual(['m-1', 'local']);
    await server.resolve(1, [{ id: 'm-1' }]);
    expect(rows()).toEqual(['m-1']);
  });

  it('gives the view its own copy of the demo rows', async () => {
    const { result } = renderHook(() =>
      useOfflineSeed(() => Promise.reject(new TypeError('x')), demoRows, 'GET /users'),
    );
    await waitFor(() => expect(result.current.offline).toBe(true));
    expect(result.current.list).toEqual(demoRows);
    expect(result.current.list).not.toBe(demoRows);
    expect(Object.isFrozen(result.current.list)).toBe(false);
    expect(result.current.error).toBe('No server answered GET /users (x)');
  });
});

describe('ErrorBanner', () => {
  it('renders nothing for an empty text', () => {
    const { container } = render(<ErrorBanner text="" />);
    expect(container).toBeEmptyDOMElement();
  });
});
