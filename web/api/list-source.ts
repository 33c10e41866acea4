import { failureKind, failureText } from './failure';
import { Watched } from '../ui/watched';
import type { Provenance } from './provenance';

/** What a list shows and where it came from. */
export interface ListState<T> {
  list: T[];
  loading: boolean;
  /** Where the rows came from; null until the first load has ended. */
  source: Provenance | null;
  /** Banner text of the last failed load; empty after a success and while loading. */
  error: string;
  /** When the rows shown were loaded (ms), kept while a later load failed; null before any. */
  loadedAt: number | null;
}

/**
 * One list of the console, loaded from the server with the built-in rows in its place when
 * no server answers. It outlives the views that show it, so a section switch keeps it and
 * every view that shows the same list shows the same rows. A failed load never throws away
 * what is shown: rows once loaded stay (with the time they were loaded); only a first load
 * falls back to the built-in rows (no server answered) or to none (the server refused).
 */
export class ListSource<T> extends Watched {
  private state: ListState<T>;
  private generation = 0;

  constructor(
    private readonly load: () => Promise<T[]>,
    private readonly builtIn: readonly T[],
    readonly call: string,
    private readonly now: () => number = Date.now,
  ) {
    super();
    this.state = { list: [], loading: true, source: null, error: '', loadedAt: null };
  }

  readonly snapshot = (): ListState<T> => this.state;

  /**
   * Loads the list again (a view opening, a Refresh); what is shown stays until the answer.
   * Only the newest load counts.
   */
  readonly refresh = (): void => {
    const generation = ++this.generation;
    this.set({ loading: true, error: '' });
    // Wrapped so that a load throwing before it returns a promise is a failure like any other.
    new Promise<T[]>((resolve) => resolve(this.load())).then(
      (rows) => {
        if (generation !== this.generation) return;
        const list = Array.isArray(rows) ? rows : [];
        this.set({ list, loading: false, source: 'server', loadedAt: this.now() });
      },
      (err: unknown) => {
        if (generation !== this.generation) return;
        const unreachable = failureKind(err) === 'unreachable';
        const failure = { loading: false, error: failureText(err, this.call) };
        if (this.state.source !== null) this.set(failure);
        else
          this.set({ ...failure, list: unreachable ? [...this.builtIn] : [], source: unreachable ? 'offline' : null });
      },
    );
  };

  /** Changes the shown rows (a row the view added); the next successful load replaces them. */
  readonly edit = (change: (list: T[]) => T[]): void => {
    this.set({ list: change(this.state.list) });
  };

  private set(change: Partial<ListState<T>>): void {
    this.state = { ...this.state, ...change };
    this.changed();
  }
}
