// Runs WebKitWebDriver on 127.0.0.1 and a free port, and keeps track of the processes it
// starts (the program and its WebKit processes), so that they can be waited for and,
// when they linger, ended.

import { spawn, type ChildProcess } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { isReady } from './webdriver';

const webKitWebDriver = process.env.E2E_WEBKIT_WEBDRIVER ?? '/usr/bin/WebKitWebDriver';

function freePort(): Promise<number> {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const address = server.address();
      const port = typeof address === 'object' && address ? address.port : 0;
      server.close(() => resolve(port));
    });
  });
}

const sleep = (ms: number): Promise<void> => new Promise((r) => setTimeout(r, ms));

interface ProcStat {
  pid: number;
  ppid: number;
  state: string;
}

function readStat(pid: number): ProcStat | undefined {
  try {
    const line = readFileSync(`/proc/${pid}/stat`, 'utf8');
    // The command name may hold blanks and parentheses; the fields after it start after the last ")".
    const rest = line.slice(line.lastIndexOf(')') + 2).split(' ');
    return { pid, state: rest[0], ppid: Number(rest[1]) };
  } catch {
    return undefined;
  }
}

/** Whether a process is still running (a zombie has ended; only its parent's bookkeeping is left). */
export function isRunning(pid: number): boolean {
  const stat = readStat(pid);
  return stat !== undefined && stat.state !== 'Z' && stat.state !== 'X';
}

/** The running descendants of `root`, found through their parents now. */
export function descendants(root: number): number[] {
  const children = new Map<number, number[]>();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    const stat = readStat(Number(name));
    if (!stat || stat.state === 'Z') continue;
    children.set(stat.ppid, [...(children.get(stat.ppid) ?? []), stat.pid]);
  }
  const found: number[] = [];
  const queue = [root];
  while (queue.length > 0) {
    for (const child of children.get(queue.shift()!) ?? []) {
      found.push(child);
      queue.push(child);
    }
  }
  return found;
}

/** Waits until none of `pids` runs; ends the ones left after `timeoutMs` with SIGKILL. Resolves with those. */
export async function waitForExit(pids: readonly number[], timeoutMs = 10_000): Promise<number[]> {
  const deadline = Date.now() + timeoutMs;
  while (Date.now() < deadline) {
    if (!pids.some(isRunning)) return [];
    await sleep(50);
  }
  const left = pids.filter(isRunning);
  for (const pid of left) {
    try {
      process.kill(pid, 'SIGKILL');
    } catch {
      // Gone in the meantime.
    }
  }
  return left;
}

/** One WebKitWebDriver process: its address, and the programs it has started. */
export class WebDriverServer {
  private output = '';

  private constructor(
    private readonly child: ChildProcess,
    readonly baseUrl: string,
  ) {
    const keep = (chunk: Buffer): void => {
      this.output = (this.output + chunk.toString()).slice(-4000);
    };
    child.stdout?.on('data', keep);
    child.stderr?.on('data', keep);
  }

  /** Starts WebKitWebDriver with `env` (which every program it starts inherits) and waits until it answers. */
  static async start(env: NodeJS.ProcessEnv): Promise<WebDriverServer> {
    let lastError = '';
    // A free port can be taken between the check and the start; try another then.
    for (let attempt = 0; attempt < 3; attempt++) {
      const port = await freePort();
      const child = spawn(webKitWebDriver, [`--port=${port}`, '--host=127.0.0.1'], {
        env,
        stdio: ['ignore', 'pipe', 'pipe'],
      });
      const server = new WebDriverServer(child, `http://127.0.0.1:${port}`);
      const exited = new Promise<string>((resolve) => {
        child.once('error', (err) => resolve(err.message));
        child.once('exit', (code, signal) => resolve(`exited with ${signal ?? code}`));
      });
      const deadline = Date.now() + 10_000;
      let outcome: string | undefined;
      while (Date.now() < deadline && outcome === undefined) {
        if (await isReady(server.baseUrl, 500)) return server;
        outcome = await Promise.race([exited, sleep(50).then(() => undefined)]);
      }
      lastError = outcome ?? 'no answer within 10 s';
      lastError = `${webKitWebDriver} on port ${port}: ${lastError}${server.output ? `\n${server.output}` : ''}`;
      await server.stop();
    }
    throw new Error(`WebKitWebDriver did not start: ${lastError}`);
  }

  get pid(): number {
    return this.child.pid ?? -1;
  }

  /** What the driver and the programs it started wrote lately (for failure messages). */
  recentOutput(): string {
    return this.output;
  }

  /** The running processes the driver has started (the program and its WebKit processes). */
  programs(): number[] {
    return this.child.pid === undefined ? [] : descendants(this.child.pid);
  }

  /** Ends the driver and whatever it started that still runs. */
  async stop(): Promise<void> {
    const started = this.programs();
    if (this.child.exitCode === null && this.child.signalCode === null) {
      const exited = new Promise<void>((resolve) => this.child.once('exit', () => resolve()));
      this.child.kill('SIGTERM');
      await Promise.race([exited, sleep(3000)]);
      if (this.child.exitCode === null && this.child.signalCode === null) {
        this.child.kill('SIGKILL');
        await exited;
      }
    }
    // WebKitWebDriver does not end the programs it started; they would outlive it.
    for (const pid of started.filter(isRunning)) {
      try {
        process.kill(pid, 'SIGTERM');
      } catch {
        // Gone in the meantime.
      }
    }
    await waitForExit(started, 3000);
  }
}
