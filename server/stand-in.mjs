#!/usr/bin/env node
// The local REST stand-in: answers the console's REST interface on 127.0.0.1 for
// development and tests. See server/README.md for its control API.

import { parseArgs } from 'node:util';
import { createStandIn } from './app.mjs';

const usage = `usage: node server/stand-in.mjs [options]
  --port <n>        port on 127.0.0.1 (default $STAND_IN_PORT or 8787; 0 picks a free one)
  --static <dir>    also serve a built console from <dir>, unknown paths as index.html
  --agents <n>      serve <n> generated endpoints instead of the stand-in's dozen
  --require-token   answer 401 to API requests without a token issued by /auth/login
  --quiet           do not print one line per API request
  --help`;

function fail(message) {
  process.stderr.write(`stand-in: ${message}\n${usage}\n`);
  process.exit(2);
}

let values;
try {
  ({ values } = parseArgs({
    options: {
      port: { type: 'string' },
      static: { type: 'string' },
      agents: { type: 'string' },
      'require-token': { type: 'boolean' },
      quiet: { type: 'boolean' },
      help: { type: 'boolean' },
    },
  }));
} catch (err) {
  fail(err instanceof Error ? err.message : String(err));
}
if (values.help) {
  process.stdout.write(`${usage}\n`);
  process.exit(0);
}

const portText = values.port ?? process.env.STAND_IN_PORT ?? '8787';
if (!/^\d+$/.test(portText) || Number(portText) > 65535) fail(`bad port "${portText}"`);
if (values.agents !== undefined && !/^\d+$/.test(values.agents)) fail(`bad agent count "${values.agents}"`);

const standIn = createStandIn({
  staticDir: values.static,
  agentCount: values.agents === undefined ? undefined : Number(values.agents),
  requireToken: values['require-token'] === true,
  log: values.quiet ? undefined : (line) => process.stdout.write(`${line}\n`),
});

try {
  const port = await standIn.listen(Number(portText));
  process.stdout.write(`stand-in listening on http://127.0.0.1:${port}\n`);
} catch (err) {
  fail(err instanceof Error ? err.message : String(err));
}

for (const signal of ['SIGINT', 'SIGTERM']) {
  process.once(signal, () => {
    standIn.close().then(() => process.exit(0));
  });
}
