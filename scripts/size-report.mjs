#!/usr/bin/env node
// Prints the served and Brotli-compressed size of every file of dist/, the totals, and the
// reference build's figures beside them. It compresses as the shell's asset table does
// (quality 11, the largest window, text mode for the endings the table's header lists), so
// its figures are the bytes the table stores.
// --check exits with status 1 when a total is over its limit, 1.05 times the reference:
// room for new features, not for copies.

import { readdirSync, readFileSync, statSync } from 'node:fs';
import { extname, join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants } from 'node:zlib';

/** The endings the asset table stores in Brotli's text mode, read from its header. */
function textEndings() {
  const header = readFileSync(fileURLToPath(new URL('../shell/src/asset_table.h', import.meta.url)), 'utf8');
  const list = /text_asset_endings\{([^}]*)\}/.exec(header);
  if (!list) throw new Error('size-report: shell/src/asset_table.h lists no text_asset_endings');
  return [...list[1].matchAll(/"([^"]+)"/g)].map((m) => m[1]);
}
const textAsset = textEndings();

const reference = {
  served: 257_222,
  compressed: 70_072,
  byKind: {
    document: { served: 412, compressed: 191 },
    script: { served: 241_883, compressed: 66_587 },
    style: { served: 14_927, compressed: 3_293 },
  },
};

const limitFactor = 1.05;
const limit = {
  served: Math.floor(reference.served * limitFactor),
  compressed: Math.floor(reference.compressed * limitFactor),
};

const dist = process.argv.find((a, i) => i > 1 && !a.startsWith('--')) ?? 'dist';
const check = process.argv.includes('--check');

function filesUnder(dir) {
  return readdirSync(dir, { withFileTypes: true }).flatMap((e) => {
    const path = join(dir, e.name);
    return e.isDirectory() ? filesUnder(path) : e.isFile() ? [path] : [];
  });
}

function kindOf(file) {
  return { '.html': 'document', '.js': 'script', '.css': 'style' }[extname(file)] ?? 'other';
}

let files;
try {
  if (!statSync(dist).isDirectory()) throw new Error('not a folder');
  files = filesUnder(dist).sort();
} catch {
  process.stderr.write(`size-report: no build in ${dist}/ (run: npx vite build)\n`);
  process.exit(2);
}

const rows = files.map((path) => {
  const bytes = readFileSync(path);
  const text = textAsset.some((ending) => path.endsWith(ending));
  const compressed = brotliCompressSync(bytes, {
    params: {
      [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
      [constants.BROTLI_PARAM_LGWIN]: constants.BROTLI_MAX_WINDOW_BITS,
      [constants.BROTLI_PARAM_MODE]: text ? constants.BROTLI_MODE_TEXT : constants.BROTLI_MODE_GENERIC,
    },
  }).length;
  return {
    name: `/${relative(dist, path).split('\\').join('/')}`,
    kind: kindOf(path),
    served: bytes.length,
    compressed,
  };
});

const n = (v) => v.toLocaleString('en-US');
const pct = (v, of) => `${((100 * v) / of).toFixed(1)}%`;
const width = Math.max(24, ...rows.map((r) => r.name.length)) + 2;
const line = (label, served, compressed, note = '') =>
  `${label.padEnd(width)}${String(served).padStart(11)}${String(compressed).padStart(12)}${note ? `   ${note}` : ''}`;

const total = rows.reduce((t, r) => ({ served: t.served + r.served, compressed: t.compressed + r.compressed }), {
  served: 0,
  compressed: 0,
});
const out = [line('file', 'served', 'brotli-11'), ...rows.map((r) => line(r.name, n(r.served), n(r.compressed)))];

out.push('', line('by kind', 'served', 'brotli-11', 'reference served / brotli'));
for (const kind of ['document', 'script', 'style', 'other']) {
  const of = rows.filter((r) => r.kind === kind);
  if (of.length === 0 && !reference.byKind[kind]) continue;
  const s = of.reduce((a, r) => a + r.served, 0);
  const c = of.reduce((a, r) => a + r.compressed, 0);
  const ref = reference.byKind[kind];
  out.push(line(`  ${kind} (${of.length})`, n(s), n(c), ref ? `${n(ref.served)} / ${n(ref.compressed)}` : ''));
}

out.push(
  '',
  line('total', n(total.served), n(total.compressed)),
  line('reference', n(reference.served), n(reference.compressed)),
  line('used of reference', pct(total.served, reference.served), pct(total.compressed, reference.compressed)),
  line('headroom', n(reference.served - total.served), n(reference.compressed - total.compressed)),
  line('limit (1.05x reference)', n(limit.served), n(limit.compressed)),
  line('headroom to the limit', n(limit.served - total.served), n(limit.compressed - total.compressed)),
);
process.stdout.write(`${out.join('\n')}\n`);

if (check && (total.served > limit.served || total.compressed > limit.compressed)) {
  process.stderr.write('size-report: the build is larger than its limit (1.05x the reference)\n');
  process.exit(1);
}
