#!/usr/bin/env node
// Soak benchmark of the desktop program: a technician's day in fast motion over
// WebDriver in the automation build (WebKitGTK), and the memory of the program's process
// tree as it goes. The actions cycle through section switches (most of them), a session
// window opened and ended in Access, an Ossia question and a Toolboxes run. Every
// `--every` actions it samples the proportional set size (PSS) of the whole tree, of the
// program, its web process and its network process, and the web process's anonymous
// memory (its heaps: no other program shares them, so programs starting and ending
// elsewhere on the machine do not move it, as they move PSS and even the private share of
// the libraries' pages), and prints the curve; at the end, the web process's growth per
// 1,000 actions after the warm-up (a least-squares slope), beside the goal of at most 1 MB
// per 1,000 actions, and the whole tree's. Run it with nothing else on the machine: PSS
// divides each shared page among the processes that map it, so another run beside it,
// ending, raises this one's.
//
//   cmake --build build --target rookvale-tech-automation
//   xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- node bench/soak.mjs \
//     [--actions 7000] [--every 100] [--warmup 1000] [--mix day|switch|idle|rebuild|reshow|dates|formatter|forms|fields|tables-parsed|tables-scripted|tables-roles]
//     [--sections access,options] [--rest 0] [--css '.grid tbody { display: none }']
//
// --sections: the section switches go between these sections only, to find which view's
// visits the web process keeps. The engine's own variables pass through the environment to
// the program and its processes, and one set there is the user's, which the program leaves
// as it is: JSC_useGenerationalGC=1 measures the engine's generational collector, and
// JSC_useFTLJIT=1 its last compiler tier, both of which the program otherwise turns off.
// --css adds a style sheet to the console before the first action, to see which part of a
// view's drawing the web process keeps (tables' rows hidden, for one).
//
// A benchmark, not a test: it prints figures next to their goal and exits 0.

import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { option } from './bench-kit.mjs';

const actions = Number(option('actions', '7000'));
const every = Number(option('every', '100'));
const warmup = Number(option('warmup', '1000'));
const binary =
  process.env.E2E_SHELL_BINARY ?? fileURLToPath(new URL('../build/rookvale-tech-automation', import.meta.url));
const goalMbPer1000 = 1;
// "day" (the mix above), "switch" (section switches only), "idle" (an empty script
// each time: what the WebDriver round trips alone cost the page), and two that tell the
// engine's share from the console's: "rebuild" (a fixed tree of plain elements built and
// dropped each time, as a section switch does with its view) and "reshow" (the same tree
// built once, then hidden and shown: laid out and painted afresh, no new elements);
// "dates" writes five dates with Date#toLocaleDateString, "formatter" the same five with
// one shared Intl.DateTimeFormat; "forms" builds and drops five forms of a field and a
// button each, "fields" the same field and button in plain groups; "tables-parsed" builds
// and drops a table of 60 rows from markup, "tables-scripted" the same table made element by
// element from script, as the console's views are made, and "tables-roles" the same rows made
// from script of elements with the table roles, laid out as a table by the console's style
// sheet (as its DataTable is).
const mix = option('mix', 'day');
const css = option('css', '');
const sections = option('sections', '');
// Before each sample, the page is left alone this long (ms), as a technician reads a
// screen: the engine collects in such pauses what fast motion keeps it from collecting.
const restMs = Number(option('rest', '0'));

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

async function command(base, method, path, body) {
  const answer = await fetch(`${base}${path}`, {
    method,
    headers: { 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const json = await answer.json();
  if (!answer.ok) throw new Error(`${method} ${path}: ${JSON.stringify(json.value ?? json)}`);
  return json.value;
}

/** The running processes under `root`, with their names. */
function tree(root) {
  const stats = [];
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const line = readFileSync(`/proc/${name}/stat`, 'utf8');
      const comm = line.slice(line.indexOf('(') + 1, line.lastIndexOf(')'));
      const [state, ppid] = line.slice(line.lastIndexOf(')') + 2).split(' ');
      if (state !== 'Z') stats.push({ pid: Number(name), ppid: Number(ppid), comm });
    } catch {
      // Gone in the meantime.
    }
  }
  const found = [];
  const queue = [root];
  while (queue.length > 0) {
    const parent = queue.shift();
    for (const s of stats.filter((x) => x.ppid === parent)) {
      found.push(s);
      queue.push(s.pid);
    }
  }
  return found;
}

/**
 * A process's memory in MB: its PSS, and its anonymous memory (its heaps: the engine's
 * allocations and the page's).
 */
function memoryMb(pid) {
  try {
    const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
    const field = (name) => Number(new RegExp(`^${name}:\\s+(\\d+)`, 'm').exec(rollup)?.[1] ?? NaN) / 1024;
    return { pss: field('Pss'), anonymous: field('Anonymous') };
  } catch {
    return { pss: NaN, anonymous: NaN };
  }
}

function sample(driverPid) {
  // Each process is read once, so the tree's sum and its parts come from the same reading.
  const processes = tree(driverPid).map((p) => ({ ...p, ...memoryMb(p.pid) }));
  const of = (test, kind) => processes.filter(test).reduce((sum, p) => sum + p[kind], 0);
  const web = (p) => p.comm.startsWith('WebKitWebProces');
  return {
    tree: of(() => true, 'pss'),
    web: of(web, 'pss'),
    webAnonymous: of(web, 'anonymous'),
    network: of((p) => p.comm.startsWith('WebKitNetworkPr'), 'pss'),
    // The program is the one the driver starts, whatever its file is called.
    ui: of((p) => p.ppid === driverPid, 'pss'),
  };
}

function slopePer1000(points) {
  const n = points.length;
  if (n < 2) return NaN;
  const mx = points.reduce((s, p) => s + p.x, 0) / n;
  const my = points.reduce((s, p) => s + p.y, 0) / n;
  const sxy = points.reduce((s, p) => s + (p.x - mx) * (p.y - my), 0);
  const sxx = points.reduce((s, p) => s + (p.x - mx) ** 2, 0);
  return (sxy / sxx) * 1000;
}

// One action in the page, by its number: mostly a switch to the next section; now and
// then a session window opened and ended, an Ossia question, a Toolboxes run. Resolves
// once the page has drawn the result.
const actionScript = `
  const [n, mix, only, done] = arguments;
  const frames = () => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
  const wait = async (test) => { for (let i = 0; i < 200 && !test(); i++) await new Promise((r) => setTimeout(r, 10)); return test(); };
  const rail = [...document.querySelectorAll('[data-section]')].filter((item) => only.length === 0 || only.includes(item.dataset.section));
  const go = async (key) => { document.querySelector('[data-section="' + key + '"]')?.click(); await frames(); };
  const button = (text) => [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === text && !b.disabled);
  const typeInto = (field, text) => {
    const set = Object.getOwnPropertyDescriptor(Object.getPrototypeOf(field), 'value').set;
    set.call(field, text);
    field.dispatchEvent(new Event('input', { bubbles: true }));
  };
  (async () => {
    const kind = mix === 'switch' ? 0 : n % 50;
    if (mix === 'idle') return done(0);
    if (mix === 'dates' || mix === 'formatter') {
      const days = [1, 2, 3, 4, 5].map((d) => new Date(Date.UTC(2026, 0, d)));
      const shared = (window.soakFormatter ??= new Intl.DateTimeFormat());
      const written = days.map((d) => (mix === 'dates' ? d.toLocaleDateString() : shared.format(d))).join(' ');
      await frames();
      return done(written.length);
    }
    if (mix === 'forms' || mix === 'fields') {
      const group = mix === 'forms' ? 'form' : 'div';
      const tree = document.createElement('div');
      tree.innerHTML = ('<' + group + '><input aria-label="Code" placeholder="machine-id"><button>Go</button></' + group + '>').repeat(5);
      document.body.appendChild(tree);
      await frames();
      tree.remove();
      await frames();
      return done(0);
    }
    if (mix === 'tables-parsed' || mix === 'tables-scripted' || mix === 'tables-roles') {
      const host = document.createElement('div');
      if (mix === 'tables-parsed') {
        host.innerHTML = '<table class="grid"><tbody>' + '<tr><td class="mono">m-ws-014</td><td>online</td><td>Ada</td></tr>'.repeat(60) + '</tbody></table>';
      } else {
        const el = (tag, className, text) => {
          const e = document.createElement(tag);
          if (className) e.className = className;
          if (text) e.appendChild(document.createTextNode(text));
          return e;
        };
        const roles = mix === 'tables-roles';
        const part = (tag, role, className, text) => {
          const e = el(roles ? 'div' : tag, roles ? [className, role.className].filter(Boolean).join(' ') : className, text);
          if (roles) e.setAttribute('role', role.name);
          return e;
        };
        const table = { name: 'table', className: '' };
        const group = { name: 'rowgroup', className: 'grid-body' };
        const row = { name: 'row', className: 'grid-row' };
        const cell = { name: 'cell', className: 'grid-td' };
        const body = host.appendChild(part('table', table, 'grid')).appendChild(part('tbody', group, ''));
        for (let r = 0; r < 60; r++) {
          const tr = body.appendChild(part('tr', row, ''));
          for (const [className, text] of [['mono', 'm-ws-014'], ['', 'online'], ['', 'Ada']]) tr.appendChild(part('td', cell, className, text));
        }
      }
      document.querySelector('.tab-body').appendChild(host);
      await frames();
      host.remove();
      await frames();
      return done(0);
    }
    if (mix === 'rebuild' || mix === 'reshow') {
      // The same tree of about 300 elements each time, outside the console's own views:
      // built and dropped (what a section switch does), or built once and hidden and shown.
      const row = '<tr><td class="mono">m-ws-014</td><td><span class="badge">online</span></td><td><button type="button" class="btn secondary">Join</button> <button type="button" class="btn danger">End</button></td></tr>';
      const build = () => {
        const tree = document.createElement('div');
        tree.innerHTML = ('<section class="panel"><h3>Sessions</h3><table><tbody>' + row.repeat(12) + '</tbody></table></section>').repeat(5);
        return document.body.appendChild(tree);
      };
      const tree = mix === 'reshow' ? (window.soakTree ??= build()) : build();
      tree.hidden = false;
      await frames();
      if (mix === 'reshow') tree.hidden = true;
      else tree.remove();
      await frames();
      return done(0);
    }
    if (kind === 10) {
      await go('access');
      if (await wait(() => button('Connect'))) {
        button('Connect').click();
        if (await wait(() => button('End session'))) button('End session').click();
      }
    } else if (kind === 20) {
      await go('ossia');
      const field = document.querySelector('.tab-body textarea, .tab-body input[type="text"]');
      if (field) {
        typeInto(field, 'Which endpoints are low on disk? ' + n);
        field.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
      }
    } else if (kind === 30) {
      await go('toolboxes');
      const all = await wait(() => document.querySelector('.tab-body input[type="checkbox"]'));
      if (all) document.querySelector('.tab-body input[type="checkbox"]').click();
      button('Run')?.click();
    } else {
      await go(rail[n % rail.length].dataset.section);
    }
    await frames();
    done(document.querySelectorAll('*').length);
  })().catch((err) => done('error ' + err));
`;

async function main() {
  const root = mkdtempSync(join(tmpdir(), 'rookvale-soak-'));
  for (const sub of ['home', 'data', 'cache', 'config', 'runtime']) mkdirSync(join(root, sub), { mode: 0o700 });
  const env = {
    ...process.env,
    HOME: join(root, 'home'),
    XDG_DATA_HOME: join(root, 'data'),
    XDG_CACHE_HOME: join(root, 'cache'),
    XDG_CONFIG_HOME: join(root, 'config'),
    XDG_RUNTIME_DIR: join(root, 'runtime'),
    TZ: 'UTC',
    LANG: 'C.UTF-8',
  };
  const port = await freePort();
  const driver = spawn('/usr/bin/WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'], { env, stdio: 'ignore' });
  const base = `http://127.0.0.1:${port}`;
  try {
    for (let i = 0; i < 100; i++) {
      try {
        if ((await command(base, 'GET', '/status')).ready) break;
      } catch {
        // Not up yet.
      }
      await sleep(100);
    }
    const session = await command(base, 'POST', '/session', {
      capabilities: {
        alwaysMatch: { browserName: 'rookvale-tech', 'webkitgtk:browserOptions': { binary, args: [] } },
      },
    });
    const path = `/session/${session.sessionId}`;
    await command(base, 'POST', `${path}/timeouts`, { script: 60_000 });
    await command(base, 'POST', `${path}/execute/async`, {
      script: `const [css, done] = arguments; (async () => {
        while (!document.querySelector('[data-section]')) await new Promise((r) => setTimeout(r, 50));
        if (css) document.head.appendChild(document.createElement('style')).textContent = css;
        done(true);
      })();`,
      args: [css],
    });

    const curve = [];
    const started = Date.now();
    let elements = 0;
    const record = (n) => {
      const s = sample(driver.pid);
      curve.push({ n, ...s, elements });
      console.log(
        `${String(n).padStart(5)} actions  tree ${s.tree.toFixed(1).padStart(6)} MB  web ${s.web.toFixed(1).padStart(6)} MB (anonymous ${s.webAnonymous.toFixed(1).padStart(6)})  ui ${s.ui.toFixed(1).padStart(5)} MB  network ${s.network.toFixed(1).padStart(5)} MB  elements ${elements}`,
      );
    };
    record(0);
    for (let n = 1; n <= actions; n++) {
      elements = await command(base, 'POST', `${path}/execute/async`, {
        script: actionScript,
        args: [n, mix, sections === '' ? [] : sections.split(',')],
      });
      if (typeof elements === 'string') console.log(`action ${n}: ${elements}`);
      if (n % every === 0) {
        if (restMs > 0) await sleep(restMs);
        record(n);
      }
    }
    const after = curve.filter((p) => p.n >= warmup);
    const slope = (key) => slopePer1000(after.map((p) => ({ x: p.n, y: p[key] }))).toFixed(2);
    // The engine frees in bursts: what stays is the low point of each 1,000 actions.
    const floors = [];
    for (const p of after) {
      if (p.n <= warmup) continue;
      const block = Math.floor((p.n - warmup - 1) / 1000);
      if (!floors[block] || p.webAnonymous < floors[block].y) floors[block] = { x: p.n, y: p.webAnonymous };
    }
    console.log(
      `\n${actions} actions in ${((Date.now() - started) / 1000).toFixed(0)} s; web process after ${warmup} actions: ` +
        `PSS ${slope('web')} MB, anonymous ${slope('webAnonymous')} MB per 1,000 actions; its low points ` +
        `${floors.map((f) => f.y.toFixed(0)).join(' ')} MB, ${slopePer1000(floors).toFixed(2)} MB per 1,000 actions ` +
        `(goal: at most ${goalMbPer1000}); the whole tree's PSS ${slope('tree')} MB per 1,000 actions`,
    );
    await command(base, 'DELETE', path).catch(() => undefined);
  } finally {
    driver.kill('SIGTERM');
    await sleep(500);
    rmSync(root, { recursive: true, force: true });
  }
}

await main();
