// Scripts that run inside the page, kept as plain JavaScript source so every driver can
// send them as they are (Playwright's evaluate, WebDriver's execute script) without
// depending on how the test files are compiled.

import type { Locator, StorageRefusal, WaitOptions } from './driver';

export type WaitState = NonNullable<WaitOptions['state']>;

export type QueryOp = 'first' | 'all' | 'count' | 'texts' | 'visible' | 'attached';

const querySource = `function (loc, op) {
  var css = typeof loc === 'string' ? loc : loc.css;
  var norm = function (s) { return (s || '').replace(/\\s+/g, ' ').trim(); };
  var els = Array.prototype.slice.call(document.querySelectorAll(css));
  if (typeof loc !== 'string') {
    els = els.filter(function (e) {
      var t = norm(e.textContent);
      return loc.exact === false ? t.indexOf(loc.text) >= 0 : t === loc.text;
    });
  }
  var visible = function (e) {
    if (!e.isConnected || e.getClientRects().length === 0) return false;
    var r = e.getBoundingClientRect();
    return r.width > 0 && r.height > 0 && getComputedStyle(e).visibility !== 'hidden';
  };
  switch (op) {
    case 'first': return els[0] || null;
    case 'all': return els;
    case 'count': return els.length;
    case 'texts': return els.map(function (e) { return norm(e.textContent); });
    case 'visible': return els.length > 0 && visible(els[0]);
    case 'attached': return els.length > 0;
  }
  throw new Error('unknown query op ' + op);
}`;

/** An expression that queries the page for `locator`. */
export function queryExpression(locator: Locator, op: QueryOp): string {
  return `(${querySource})(${JSON.stringify(locator)}, ${JSON.stringify(op)})`;
}

/** An expression that is true while the element of `locator` is in `state`: what a wait polls for. */
export function waitExpression(locator: Locator, state: WaitState): string {
  const visible = queryExpression(locator, 'visible');
  const attached = queryExpression(locator, 'attached');
  return { visible, hidden: `!${visible}`, attached, detached: `!${attached}` }[state];
}

/** The failure of a wait that ran out: what it waited for, how many matches there are now, and why. */
export function waitFailure(locator: Locator, state: WaitState, found: number, reason: string, cause?: unknown): Error {
  return new Error(`waiting for ${describeLocator(locator)} to be ${state} (${found} match now): ${reason}`, { cause });
}

/** Readable form of a locator for error messages. */
export function describeLocator(locator: Locator): string {
  if (typeof locator === 'string') return locator;
  return `${locator.css} with text ${locator.exact === false ? 'containing' : ''} ${JSON.stringify(locator.text)}`.replace(
    / {2}/g,
    ' ',
  );
}

/** A script that writes storage entries (run before the console's own scripts). */
export function presetStorageScript(local: Record<string, string> = {}, session: Record<string, string> = {}): string {
  return `(function (local, session) {
  try {
    Object.keys(local).forEach(function (k) { window.localStorage.setItem(k, local[k]); });
    Object.keys(session).forEach(function (k) { window.sessionStorage.setItem(k, session[k]); });
  } catch (e) { /* an opaque origin has no storage */ }
})(${JSON.stringify(local)}, ${JSON.stringify(session)});`;
}

/**
 * A script that makes storage refuse the page, as a browser with storage disabled or
 * full does. Per-instance refusals patch Storage.prototype, since both storages share it.
 */
export function refuseStorageScript(rules: { local?: StorageRefusal; session?: StorageRefusal }): string {
  return `(function (rules) {
  var names = { local: 'localStorage', session: 'sessionStorage' };
  var refused = [];
  Object.keys(rules).forEach(function (kind) {
    var mode = rules[kind];
    var name = names[kind];
    if (!mode || !name) return;
    if (mode === 'missing') {
      Object.defineProperty(window, name, {
        configurable: true,
        get: function () { throw new DOMException("Access to '" + name + "' is denied for this document.", 'SecurityError'); }
      });
      return;
    }
    var instance;
    try { instance = window[name]; } catch (e) { return; }
    refused.push({ instance: instance, read: mode === 'read' || mode === 'all', write: mode === 'write' || mode === 'all' });
  });
  if (refused.length === 0) return;
  var find = function (s) { for (var i = 0; i < refused.length; i++) if (refused[i].instance === s) return refused[i]; return null; };
  var proto = Storage.prototype;
  ['getItem', 'key'].forEach(function (m) {
    var orig = proto[m];
    proto[m] = function () {
      var r = find(this);
      if (r && r.read) throw new DOMException('The operation is insecure.', 'SecurityError');
      return orig.apply(this, arguments);
    };
  });
  ['setItem', 'removeItem', 'clear'].forEach(function (m) {
    var orig = proto[m];
    proto[m] = function () {
      var r = find(this);
      if (r && r.write) {
        throw m === 'setItem'
          ? new DOMException("Failed to execute 'setItem' on 'Storage': the quota has been exceeded.", 'QuotaExceededError')
          : new DOMException('The operation is insecure.', 'SecurityError');
      }
      return orig.apply(this, arguments);
    };
  });
})(${JSON.stringify(rules)});`;
}
