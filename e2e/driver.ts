// The one interface end-to-end tests are written against. Each target implements it:
// Chromium over http against the REST stand-in (chromium.ts), and the desktop shell
// (WebKitGTK over WebDriver, its asset scheme answering every /api/v1 path with the
// console document).

import type { Agent } from '../server/app.mjs';

export type { Agent };

export type Target = 'chromium' | 'shell';

/**
 * Which elements a call means: a CSS selector, or a CSS selector narrowed to elements
 * whose text (textContent, blanks collapsed and trimmed) equals `text`, or contains it
 * when `exact` is false. Calls that act on one element take the first match in document
 * order. Only these forms are portable between targets: no engine-specific selectors.
 */
export type Locator = string | { css: string; text: string; exact?: boolean };

/** Shorthand for a CSS selector narrowed by text: `byText('button', 'Refresh')`. */
export function byText(css: string, text: string, exact = true): Locator {
  return { css, text, exact };
}

/**
 * How a storage refuses the page, to test guarded storage access:
 * "missing": reading `window.localStorage` (or `sessionStorage`) itself throws;
 * "read": getItem and key throw; "write": setItem, removeItem and clear throw;
 * "all": both.
 */
export type StorageRefusal = 'missing' | 'read' | 'write' | 'all';

export interface OpenOptions {
  /** Path to load, default "/" (the start page). */
  path?: string;
  /** Entries in place before the console's scripts first run. */
  localStorage?: Record<string, string>;
  sessionStorage?: Record<string, string>;
  /** Storage refusals, in force for every document of the page, reloads included. */
  refuseStorage?: { local?: StorageRefusal; session?: StorageRefusal };
  /** The desktop's colour preference (prefers-color-scheme); default "light". */
  colorScheme?: 'light' | 'dark';
  /** The desktop asks for more contrast (prefers-contrast: more). Chromium only. */
  contrast?: 'more';
  /** Default 1440 by 900, the window's size. */
  viewport?: { width: number; height: number };
  /** Uncaught page errors fail the test unless this is set. */
  allowPageErrors?: boolean;
  /**
   * Stops the page's clock at this time ("2026-09-20T12:00:00Z", or milliseconds since
   * 1970): `Date.now()` and `new Date()` return it for as long as the window is open,
   * reloads and restarts included, while timers still run. Chromium only: the shell
   * refuses it (dates there are left to unit tests).
   */
  clock?: string | number;
  /**
   * The test takes downloads (`page.download`). In the shell the program then asks a
   * stand-in for the desktop's file chooser portal where to save (GTK_USE_PORTAL=1, which
   * sends the links it opens outside to the portal as well: keep such tests apart). No
   * effect in Chromium, which always hands its downloads over.
   */
  downloads?: boolean;
}

/** How long a call waits for its element; default 10 s. */
export interface ActionOptions {
  timeout?: number;
}

export interface WaitOptions {
  /** Milliseconds; default 10 s. */
  timeout?: number;
  /** Default "visible". */
  state?: 'visible' | 'hidden' | 'attached' | 'detached';
}

/** A file the page downloaded. */
export interface DownloadedFile {
  name: string;
  text: string;
}

/** One console window. Every method that acts on an element first waits until it is visible. */
export interface ConsolePage {
  readonly target: Target;
  /** Loads a path of the console's origin (default "/") and waits for the document. */
  goto(path?: string): Promise<void>;
  reload(): Promise<void>;
  /**
   * Closes the window and opens the console again with the same profile, as when the
   * program is closed and started again: local storage is kept, session storage is not.
   */
  restart(): Promise<void>;
  title(): Promise<string>;

  click(locator: Locator, options?: ActionOptions): Promise<void>;
  /** Replaces the value of a text field, as typing would. */
  fill(locator: Locator, text: string, options?: ActionOptions): Promise<void>;
  /** Presses a key ("Enter", "Escape", "Tab", "a") on the element, or on whatever has focus. */
  press(key: string, locator?: Locator, options?: ActionOptions): Promise<void>;

  /** Text of the first match (textContent, blanks collapsed, trimmed); waits until one exists. */
  text(locator: Locator, options?: ActionOptions): Promise<string>;
  /** Texts of all matches, in document order; [] when there are none (no waiting). */
  texts(locator: Locator): Promise<string[]>;
  /** Number of matches now (no waiting). */
  count(locator: Locator): Promise<number>;
  /** An attribute of the first match, null when absent; waits until a match exists. */
  attribute(locator: Locator, name: string, options?: ActionOptions): Promise<string | null>;
  /** Whether the first match is visible now (false when there is none). */
  isVisible(locator: Locator): Promise<boolean>;

  /**
   * Runs a function (or an expression) in the page and returns its JSON-serialisable
   * result. The function must be self-contained: it runs in the page, not in Node.
   */
  evaluate<R>(fn: (() => R | Promise<R>) | string): Promise<R>;
  evaluate<R, A>(fn: (arg: A) => R | Promise<R>, arg: A): Promise<R>;

  /** Waits for an element state (default visible), or for an in-page function to return a truthy value. */
  waitFor(what: Locator, options?: WaitOptions): Promise<void>;
  waitFor(what: () => unknown, options?: Pick<WaitOptions, 'timeout'>): Promise<void>;

  /**
   * The text on the clipboard now, "" when it holds none: what the page wrote there
   * (a copy button's `navigator.clipboard.writeText`, say). Empty when a test starts:
   * Chromium empties it as each window opens; in the shell the text goes with the
   * program that put it there, and each test starts programs of its own.
   */
  clipboardText(): Promise<string>;
  /**
   * Waits for the page's next `alert()` (or `confirm()`, `prompt()`) dialog, accepts it
   * as OK would, and returns its message. Call it right after the action that shows one;
   * until then the shell keeps the dialog open and refuses every other call with
   * "unexpected alert open" (dismissing the dialog), while Chromium accepts each dialog as
   * it shows and hands its message over here.
   */
  acceptDialog(options?: ActionOptions): Promise<string>;
  /**
   * Runs `action` and waits for the download it starts (10 s, or `{ timeout }`): its file
   * name and its content as UTF-8 text, as saved. In the shell the window must have been
   * opened with `downloads: true`; the save dialog's stand-in saves under the name the
   * program proposes, into a folder of the window's own.
   */
  download(action: () => Promise<void>, options?: ActionOptions): Promise<DownloadedFile>;

  /** A PNG of the window; also written to `path` when given. */
  screenshot(path?: string): Promise<Buffer>;
  /** Uncaught errors and unhandled rejections of the page so far. */
  pageErrors(): readonly string[];
  close(): Promise<void>;
}

/** A failure rule of the stand-in (server/README.md). */
export interface FailureRule {
  method?: string;
  path: string;
  status?: number;
  body?: unknown;
  text?: string;
  statusText?: string;
  headers?: Record<string, string>;
  delayMs?: number;
  drop?: boolean;
  times?: number;
}

/** One API request as the stand-in received it. */
export interface LoggedRequest {
  seq: number;
  at: string;
  method: string;
  /** Full path with query, as sent: "/api/v1/agents?x=1". */
  url: string;
  /** Path relative to /api/v1, still percent-encoded: "/agents/m%20x". */
  path: string;
  /** Header names in lower case. */
  headers: Record<string, string | string[] | undefined>;
  /** The raw body, null when empty. */
  body: string | null;
  /** The parsed body when it was JSON. */
  json?: unknown;
}

/** The REST stand-in's control API. Only the Chromium target has one. */
export interface StandInControl {
  /** The origin serving both the console and /api/v1: "http://127.0.0.1:<port>". */
  readonly origin: string;
  /** Back to the start: the dozen endpoints, no failures, empty request log. */
  reset(): Promise<void>;
  /** Makes matching requests fail (or answer slowly, or answer a canned body). */
  fail(rule: FailureRule | FailureRule[]): Promise<void>;
  clearFailures(): Promise<void>;
  /** The API requests received since the last reset, oldest first. */
  requests(filter?: { method?: string; path?: string }): Promise<LoggedRequest[]>;
  clearRequests(): Promise<void>;
  /** `{ count }` generated endpoints, `{ agents }` exactly these, `{}` the stand-in's dozen. */
  setAgents(input: { count: number } | { agents: Agent[] } | Record<string, never>): Promise<void>;
  config(settings: { requireToken?: boolean; tokens?: string[] }): Promise<void>;
}

/** A target's way of opening console windows; the harness holds one per test file. */
export interface ConsoleDriver {
  readonly target: Target;
  /** The stand-in behind the console's /api/v1, when the target has one. */
  readonly standIn: StandInControl | undefined;
  /** Opens a console window in a fresh profile (empty storage) and loads the start page. */
  open(options?: OpenOptions): Promise<ConsolePage>;
  close(): Promise<void>;
}
