import type { Server } from 'node:http';

/** An endpoint as the stand-in serves it from GET /agents, with its field names on the wire. */
export interface Agent {
  machine_id: string;
  hostname: string;
  tags: string[];
  version: string;
  status: string;
}

export interface StandInOptions {
  /** Also serve a built console from this folder, unknown paths as its index.html. */
  staticDir?: string;
  /** Serve this many generated endpoints instead of the stand-in's dozen. */
  agentCount?: number;
  /** Answer 401 to API requests without an issued bearer token. */
  requireToken?: boolean;
  /** Called with one line per API request. */
  log?: (line: string) => void;
}

export interface StandIn {
  server: Server;
  /** Listens on 127.0.0.1 only; port 0 picks a free port. Resolves to the port in use. */
  listen(port?: number): Promise<number>;
  /** Stops listening, drops open connections and pending delayed answers. */
  close(): Promise<void>;
}

export function createStandIn(options?: StandInOptions): StandIn;
