// Starts the REST stand-in in the test process and drives its control API.

import { createStandIn } from '../server/app.mjs';
import type { FailureRule, LoggedRequest, StandInControl } from './driver';

export interface RunningStandIn {
  control: StandInControl;
  close(): Promise<void>;
}

/** A stand-in on a free port of 127.0.0.1, serving the built console from `staticDir`. */
export async function startStandIn(staticDir: string): Promise<RunningStandIn> {
  const standIn = createStandIn({ staticDir });
  const port = await standIn.listen(0);
  return { control: standInControl(`http://127.0.0.1:${port}`), close: () => standIn.close() };
}

/** A client of the control API of the stand-in at `origin`. */
export function standInControl(origin: string): StandInControl {
  async function call<T>(method: string, path: string, body?: unknown): Promise<T> {
    const res = await fetch(`${origin}/__stand-in${path}`, {
      method,
      headers: body === undefined ? undefined : { 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const text = await res.text();
    if (!res.ok) throw new Error(`stand-in control ${method} ${path} answered ${res.status}: ${text}`);
    return JSON.parse(text) as T;
  }

  return {
    origin,
    reset: async () => void (await call('POST', '/reset')),
    fail: async (rule: FailureRule | FailureRule[]) => void (await call('POST', '/failures', rule)),
    clearFailures: async () => void (await call('DELETE', '/failures')),
    requests: async (filter = {}) => {
      const q = new URLSearchParams();
      if (filter.method) q.set('method', filter.method);
      if (filter.path) q.set('path', filter.path);
      const query = q.size ? `?${q}` : '';
      return (await call<{ requests: LoggedRequest[] }>('GET', `/requests${query}`)).requests;
    },
    clearRequests: async () => void (await call('DELETE', '/requests')),
    setAgents: async (input) => void (await call('POST', '/agents', input)),
    config: async (settings) => void (await call('POST', '/config', settings)),
  };
}
