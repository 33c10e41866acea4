// A thin client of the W3C WebDriver HTTP protocol over Node's fetch: only the commands
// the shell driver uses. Every request has a timeout, since a driver whose browser does
// not allow automation never answers the new-session request.

/** The key under which the protocol carries a web element reference. */
export const elementKey = 'element-6066-11e4-a52e-4f735466cecf';

export interface ElementRef {
  [elementKey]: string;
}

/** Milliseconds a command may take unless the call says otherwise. */
const defaultTimeout = 30_000;

/** An error answer of the remote end ("no such element", "javascript error", …), or a request that timed out. */
export class WebDriverError extends Error {
  constructor(
    /** The protocol's error code, or "timeout" when no answer came in time. */
    readonly code: string,
    message: string,
    readonly status: number,
  ) {
    super(message);
    this.name = 'WebDriverError';
  }
}

/** W3C key codes for the key names tests use ("Enter", "Escape", …); any other name is sent as typed. */
const keyCodes: Record<string, string> = {
  Backspace: '\uE003',
  Tab: '\uE004',
  Enter: '\uE007',
  Shift: '\uE008',
  Control: '\uE009',
  Alt: '\uE00A',
  Escape: '\uE00C',
  ' ': ' ',
  Space: ' ',
  PageUp: '\uE00E',
  PageDown: '\uE00F',
  End: '\uE010',
  Home: '\uE011',
  ArrowLeft: '\uE012',
  ArrowUp: '\uE013',
  ArrowRight: '\uE014',
  ArrowDown: '\uE015',
  Delete: '\uE017',
  F1: '\uE031',
  F11: '\uE03B',
};

export function keyCode(key: string): string {
  return keyCodes[key] ?? key;
}

/** Sends one command; resolves with the answer's `value`, rejects with a WebDriverError. */
export async function command<T = unknown>(
  baseUrl: string,
  method: 'GET' | 'POST' | 'DELETE',
  path: string,
  body?: unknown,
  timeoutMs = defaultTimeout,
): Promise<T> {
  let response: Response;
  try {
    response = await fetch(`${baseUrl}${path}`, {
      method,
      headers: body === undefined ? undefined : { 'Content-Type': 'application/json; charset=utf-8' },
      body: body === undefined ? undefined : JSON.stringify(body),
      signal: AbortSignal.timeout(timeoutMs),
    });
  } catch (err) {
    if (err instanceof Error && (err.name === 'TimeoutError' || err.name === 'AbortError')) {
      throw new WebDriverError('timeout', `${method} ${path}: no answer within ${timeoutMs} ms`, 0);
    }
    throw new WebDriverError(
      'unreachable',
      `${method} ${path}: ${err instanceof Error ? err.message : String(err)}`,
      0,
    );
  }
  const text = await response.text();
  let parsed: { value?: unknown } | undefined;
  try {
    parsed = JSON.parse(text) as { value?: unknown };
  } catch {
    parsed = undefined;
  }
  const value = parsed?.value;
  if (!response.ok) {
    const err = value as { error?: string; message?: string } | undefined;
    const code = err?.error ?? `HTTP ${response.status}`;
    throw new WebDriverError(code, `${method} ${path}: ${code}: ${err?.message ?? text}`, response.status);
  }
  return value as T;
}

/** Whether the remote end is up and would take a new session. */
export async function isReady(baseUrl: string, timeoutMs = 1000): Promise<boolean> {
  try {
    return (await command<{ ready?: boolean }>(baseUrl, 'GET', '/status', undefined, timeoutMs)).ready === true;
  } catch {
    return false;
  }
}

export interface NewSessionOptions {
  /** Default 20 s. */
  timeoutMs?: number;
}

/** One WebDriver session: one browser (here: one run of the program) and its window. */
export class WebDriverSession {
  private constructor(
    readonly baseUrl: string,
    readonly id: string,
    readonly capabilities: Record<string, unknown>,
  ) {}

  static async create(
    baseUrl: string,
    alwaysMatch: Record<string, unknown>,
    options: NewSessionOptions = {},
  ): Promise<WebDriverSession> {
    const timeoutMs = options.timeoutMs ?? 20_000;
    const answer = await command<{ sessionId: string; capabilities: Record<string, unknown> }>(
      baseUrl,
      'POST',
      '/session',
      { capabilities: { alwaysMatch } },
      timeoutMs,
    );
    return new WebDriverSession(baseUrl, answer.sessionId, answer.capabilities);
  }

  private send<T>(method: 'GET' | 'POST' | 'DELETE', path: string, body?: unknown, timeoutMs?: number): Promise<T> {
    return command<T>(this.baseUrl, method, `/session/${this.id}${path}`, body, timeoutMs);
  }

  /** Navigates and waits for the load to end. */
  async navigate(url: string): Promise<void> {
    await this.send('POST', '/url', { url });
  }

  async refresh(): Promise<void> {
    await this.send('POST', '/refresh', {});
  }

  url(): Promise<string> {
    return this.send('GET', '/url');
  }

  title(): Promise<string> {
    return this.send('GET', '/title');
  }

  /** Runs a function body in the page; its last argument is the callback that ends it. */
  executeAsync<T>(script: string, args: unknown[] = [], timeoutMs?: number): Promise<T> {
    return this.send('POST', '/execute/async', { script, args }, timeoutMs);
  }

  executeSync<T>(script: string, args: unknown[] = []): Promise<T> {
    return this.send('POST', '/execute/sync', { script, args });
  }

  /** A real click (scrolled into view, hit-tested): it carries a user gesture, unlike a script. */
  async click(element: ElementRef): Promise<void> {
    await this.send('POST', `/element/${element[elementKey]}/click`, {});
  }

  async clear(element: ElementRef): Promise<void> {
    await this.send('POST', `/element/${element[elementKey]}/clear`, {});
  }

  /** Focuses the element and types `text` (key codes included) into it. */
  async sendKeys(element: ElementRef, text: string): Promise<void> {
    await this.send('POST', `/element/${element[elementKey]}/value`, { text });
  }

  /** Presses and releases one key on whatever has focus. */
  /** Presses a key, or a chord written as Playwright does ("Alt+1", "Control+f"). */
  async pressKey(key: string): Promise<void> {
    const parts = key.length > 1 && key.includes('+') ? key.split('+') : [key];
    const values = parts.map((p) => keyCode(p === '' ? '+' : p));
    await this.send('POST', '/actions', {
      actions: [
        {
          type: 'key',
          id: 'keyboard',
          actions: [
            ...values.map((value) => ({ type: 'keyDown', value })),
            ...values.reverse().map((value) => ({ type: 'keyUp', value })),
          ],
        },
      ],
    });
    await this.send('DELETE', '/actions');
  }

  /** The message of the open user prompt (alert, confirm, prompt); rejects with "no such alert" when none is open. */
  alertText(): Promise<string> {
    return this.send('GET', '/alert/text');
  }

  /** Accepts the open user prompt (OK); rejects with "no such alert" when none is open. */
  async acceptAlert(): Promise<void> {
    await this.send('POST', '/alert/accept', {});
  }

  /** A PNG of the window's page. */
  async screenshot(timeoutMs?: number): Promise<Buffer> {
    return Buffer.from(await this.send<string>('GET', '/screenshot', undefined, timeoutMs), 'base64');
  }

  /** Ends the session; the browser is expected to close. */
  async delete(timeoutMs = 10_000): Promise<void> {
    await command(this.baseUrl, 'DELETE', `/session/${this.id}`, undefined, timeoutMs);
  }
}
