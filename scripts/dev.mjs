#!/usr/bin/env node
// npm run dev: the REST stand-in on 127.0.0.1:8787 (or $STAND_IN_PORT) and Vite's dev
// server on 127.0.0.1:5173, which proxies /api/v1 to the stand-in. Ctrl-C ends both.

import { createServer } from 'vite';
import { createStandIn } from '../server/app.mjs';

const port = process.env.STAND_IN_PORT ?? '8787';
if (!/^\d+$/.test(port) || Number(port) === 0) {
  process.stderr.write(`dev: STAND_IN_PORT must be a fixed port number, not "${port}"\n`);
  process.exit(2);
}
// vite.config.ts reads it when the configuration loads.
process.env.STAND_IN_PORT = port;

const standIn = createStandIn({ log: (line) => process.stdout.write(`[stand-in] ${line}\n`) });
let vite;

let stopping = false;
async function stop(code) {
  // A second Ctrl-C, or servers slow to close, end the process at once.
  if (stopping) process.exit(code);
  stopping = true;
  setTimeout(() => process.exit(code), 3000).unref();
  await Promise.allSettled([vite?.close(), standIn.close()]);
  process.exit(code);
}

try {
  await standIn.listen(Number(port));
  process.stdout.write(`stand-in listening on http://127.0.0.1:${port}\n`);
  vite = await createServer({ configFile: 'vite.config.ts' });
  await vite.listen();
  vite.printUrls();
} catch (err) {
  const message = err instanceof Error ? err.message : String(err);
  process.stderr.write(`dev: ${message}\n`);
  if (/EADDRINUSE/.test(message)) process.stderr.write('dev: is another dev server still running?\n');
  await stop(1);
}

for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => void stop(0));
