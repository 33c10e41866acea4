import { afterEach, describe, expect, it, vi } from 'vitest';
import { heldWork } from '../ui';
import { createToolboxesStore, prepareToolRun } from './run-store';
import { demoToolboxes } from './toolbox-table';

const disk = demoToolboxes[0].tools[0];
const soon = (callback: () => void): (() => void) => {
  const timer = setTimeout(callback, 0);
  return () => clearTimeout(timer);
};

afterEach(() => vi.restoreAllMocks());

describe('createToolboxesStore', () => {
  it('holds a run in flight as work in progress until its last endpoint has ended', async () => {
    const answers: ((answer: unknown) => void)[] = [];
    const store = createToolboxesStore(() => new Promise((resolve) => answers.push(resolve)), soon);
    const changes = vi.fn();
    store.subscribe(changes);
    store.start(['a', 'b'], disk);
    expect(heldWork()).toEqual(['toolbox run']);
    store.start(['c'], disk);
    expect([...store.run().statuses.keys()]).toEqual(['a', 'b']);
    await vi.waitFor(() => expect(answers).toHaveLength(2));
    answers.forEach((answer) => answer({ return_status: 0 }));
    await vi.waitFor(() => expect(store.run().running).toBe(false));
    expect(heldWork()).toEqual([]);
    expect(changes).toHaveBeenCalled();
  });

  it('ends a cancelled run once what was in flight has ended, and a new one may start', async () => {
    const answers: ((answer: unknown) => void)[] = [];
    const store = createToolboxesStore(() => new Promise((resolve) => answers.push(resolve)), soon);
    store.start(
      Array.from({ length: 100 }, (_, i) => `m-${i}`),
      disk,
    );
    await vi.waitFor(() => expect(answers.length).toBeGreaterThan(0));
    store.cancel();
    const sent = answers.length;
    expect(store.run().cancelled).toBe(100 - sent);
    answers.forEach((answer) => answer({}));
    await vi.waitFor(() => expect(store.run().running).toBe(false));
    expect([store.run().ok, answers.length, heldWork()]).toEqual([sent, sent, []]);
    store.cancel();
    expect(store.run().stopped).toBe(true);
    store.start(['x'], disk);
    expect(store.run().statuses.get('x')?.state).not.toBe('cancelled');
  });
});

describe('prepareToolRun', () => {
  it('ticks exactly the endpoints handed over, clears the filter and chooses the tool named', () => {
    const store = createToolboxesStore();
    store.choose({ selection: new Set(['old']), query: 'lab' });
    prepareToolRun(['m-1', 'm-2'], 't-av', store);
    expect(store.choices()).toEqual({
      toolboxId: 'tb-sec',
      toolId: 't-av',
      selection: new Set(['m-1', 'm-2']),
      query: '',
    });
    prepareToolRun(['m-3'], 'no-such-tool', store);
    expect(store.choices()).toMatchObject({ toolboxId: 'tb-sec', toolId: 't-av', selection: new Set(['m-3']) });
  });
});
