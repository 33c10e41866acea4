import { minify } from 'terser';
import { readFileSync, writeFileSync } from 'node:fs';
import { brotliCompressSync, constants } from 'node:zlib';
const src = readFileSync(process.argv[2], 'utf8');
const variants = JSON.parse(process.argv[3]);
const base = { module: true, compress: { passes: 2, ecma: 2020, pure_getters: true }, mangle: { toplevel: true }, format: { ecma: 2020 } };
const merge = (a, b) => { const o = { ...a }; for (const k in b) o[k] = b[k] && typeof b[k] === 'object' && !Array.isArray(b[k]) && !(b[k] instanceof RegExp) ? merge(a[k] ?? {}, b[k]) : b[k]; return o; };
for (const [name, v] of Object.entries(variants)) {
  const r = await minify(src, merge(base, v));
  const b = brotliCompressSync(Buffer.from(r.code), { params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_LGWIN]: 24, [constants.BROTLI_PARAM_MODE]: constants.BROTLI_MODE_TEXT } }).length;
  console.log(name.padEnd(20), r.code.length, b);
  if (process.env.OUT) writeFileSync(`${process.env.OUT}-${name}.js`, r.code);
}
