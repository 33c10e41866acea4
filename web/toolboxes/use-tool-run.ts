import { useCallback, useEffect, useReducer, useRef } from 'react';
import { createFrameBatch, framesAtMost, type Schedule } from './frame-batch';
import { pumpRequests } from './request-pump';
import { answerResult, failedResult, running, type RunStatus } from './run-status';
import { postScript, type ScriptPost } from './script-request';
import { noRun, toolRunReducer, type ToolRun } from './tool-run';
import { scriptBody, type Tool } from './toolbox-table';

/**
 * The shortest time between two batches of statuses: often enough to look live, rare
 * enough that thousands of answers take little of the page's time from the rest.
 */
export const batchEveryMs = 100;

export interface ToolRunControls {
  run: ToolRun;
  /** Runs the tool on these endpoints; ignored while a run is under way or without ids. */
  start: (ids: readonly string[], tool: Tool) => void;
}

/**
 * One tool run at a time: posts the tool to every endpoint, and applies their statuses in
 * batches, on a display frame and at most every `batchEveryMs`. Leaving the view aborts the requests in flight
 * and ignores whatever still arrives.
 */
export function useToolRun(post: ScriptPost = postScript, schedule?: Schedule): ToolRunControls {
  const [run, dispatch] = useReducer(toolRunReducer, noRun);
  // The run under way or the last one: whether its requests are still going, and how to stop it.
  const live = useRef({ going: false, stop: () => {} });
  const seq = useRef(0);

  useEffect(() => () => live.current.stop(), []);

  const start = useCallback(
    (ids: readonly string[], tool: Tool): void => {
      const targets = [...new Set(ids)];
      if (targets.length === 0 || live.current.going) return;
      const runSeq = ++seq.current;
      const body = scriptBody(tool);
      dispatch({ type: 'start', seq: runSeq, ids: targets });

      const controller = new AbortController();
      const batch = createFrameBatch<string, RunStatus>(
        (updates) => dispatch({ type: 'update', seq: runSeq, updates }),
        schedule ?? framesAtMost(batchEveryMs),
      );
      const send = (id: string): Promise<void> => {
        batch.set(id, running);
        // Wrapped so that a post throwing at once fails like any other request.
        return new Promise<unknown>((resolve) => resolve(post(id, body, controller.signal))).then(
          (answer) => batch.set(id, answerResult(answer)),
          (err: unknown) => batch.set(id, failedResult(err, id, tool.name)),
        );
      };
      const current = { going: true, stop: () => {} };
      const stopPump = pumpRequests(targets, send, () => {
        current.going = false;
      });
      current.stop = () => {
        stopPump();
        batch.cancel();
        controller.abort();
      };
      live.current = current;
    },
    [post, schedule],
  );

  return { run, start };
}
