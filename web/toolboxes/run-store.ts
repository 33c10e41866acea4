import { useSyncExternalStore } from 'react';
import { holdWork } from '../ui';
import { createFrameBatch, framesAtMost, type Schedule } from './frame-batch';
import { pumpRequests } from './request-pump';
import { answerResult, failedResult, running, type RunStatus } from './run-status';
import { postScript, type ScriptPost } from './script-request';
import { noRun, toolRunReducer, type ToolRun, type ToolRunAction } from './tool-run';
import { demoToolboxes, scriptBody, type Tool } from './toolbox-table';

/**
 * The shortest time between two batches of statuses: often enough to look live, rare
 * enough that thousands of answers take little of the page's time from the rest.
 */
export const batchEveryMs = 100;

/** What the technician chose in Toolboxes, kept while another section is shown. */
export interface ToolboxesChoices {
  toolboxId: string;
  toolId: string;
  selection: ReadonlySet<string>;
  query: string;
}

/**
 * The run of Toolboxes and the choices around it, owned by the console rather than by the
 * view: a run goes on while another section is shown, and the view finds it, its results
 * and its tally again on return.
 */
export interface ToolboxesStore {
  /** The run under way, or the last one. */
  run: () => ToolRun;
  choices: () => ToolboxesChoices;
  subscribe: (listener: () => void) => () => void;
  /** Runs the tool on these endpoints; ignored while a run is under way or without ids. */
  start: (ids: readonly string[], tool: Tool) => void;
  /** Sends no further request; those in flight finish and are shown. */
  cancel: () => void;
  choose: (change: Partial<ToolboxesChoices>) => void;
}

/**
 * A store that posts a tool to every endpoint of a run, at most `maxInFlight` at a time,
 * and applies their statuses in batches, on a display frame and at most every
 * `batchEveryMs`. A run in flight is held as work in progress, so quitting asks first.
 */
export function createToolboxesStore(post: ScriptPost = postScript, schedule?: Schedule): ToolboxesStore {
  const first = demoToolboxes[0];
  let run = noRun;
  let choices: ToolboxesChoices = { toolboxId: first.id, toolId: first.tools[0].id, selection: new Set(), query: '' };
  let cancel = (): void => {};
  let release = (): void => {};
  const listeners = new Set<() => void>();
  const notify = (): void => listeners.forEach((listener) => listener());

  const dispatch = (action: ToolRunAction): void => {
    const next = toolRunReducer(run, action);
    if (next === run) return;
    run = next;
    if (!run.running) release();
    notify();
  };

  const start = (ids: readonly string[], tool: Tool): void => {
    const targets = [...new Set(ids)];
    if (targets.length === 0 || run.running) return;
    const seq = run.seq + 1;
    const body = scriptBody(tool);
    release = holdWork('toolbox run');
    dispatch({ type: 'start', seq, ids: targets, tool });

    const batch = createFrameBatch<string, RunStatus>(
      (updates) => dispatch({ type: 'update', seq, updates }),
      schedule ?? framesAtMost(batchEveryMs),
    );
    const sent = new Set<string>();
    const send = (id: string): Promise<void> => {
      sent.add(id);
      batch.set(id, running);
      // Wrapped so that a post throwing at once fails like any other request.
      return new Promise<unknown>((resolve) => resolve(post(id, body))).then(
        (answer) => batch.set(id, answerResult(answer)),
        (err: unknown) => batch.set(id, failedResult(err, id, tool.name)),
      );
    };
    const stopPump = pumpRequests(targets, send, () => {});
    cancel = () => {
      stopPump();
      dispatch({ type: 'cancel', seq, ids: targets.filter((id) => !sent.has(id)) });
    };
  };

  return {
    run: () => run,
    choices: () => choices,
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    start,
    cancel: () => cancel(),
    choose(change) {
      choices = { ...choices, ...change };
      notify();
    },
  };
}

/** The console's one Toolboxes store, for the life of the program. */
export const toolboxesStore = createToolboxesStore();

/** The run and the choices of `store`; the calling component renders again on every change. */
export function useToolboxes(store: ToolboxesStore): { run: ToolRun; choices: ToolboxesChoices } {
  return {
    run: useSyncExternalStore(store.subscribe, store.run),
    choices: useSyncExternalStore(store.subscribe, store.choices),
  };
}

/**
 * Opens Toolboxes on these endpoints: exactly they are ticked, the filter is cleared so
 * that they are in view, and `toolId`'s tool is chosen when it names one. The frame calls
 * it, then shows the section.
 */
export function prepareToolRun(ids: readonly string[], toolId?: string, store: ToolboxesStore = toolboxesStore): void {
  const toolbox = demoToolboxes.find((b) => b.tools.some((t) => t.id === toolId));
  store.choose({
    selection: new Set(ids),
    query: '',
    ...(toolbox && toolId ? { toolboxId: toolbox.id, toolId } : {}),
  });
}
