#!/usr/bin/env bash
# End-to-end tests in Chromium against the built console (dist/) and the REST stand-in.
# Builds dist/ first when it is missing or older than the console's sources.
set -euo pipefail
cd "$(dirname "$0")/.."
export TZ=UTC
if [ ! -f dist/index.html ] || [ -n "$(find web vite.config.ts -newer dist/index.html -print -quit)" ]; then
  npx vite build --logLevel warn
fi
npx vitest run --config vitest.e2e.config.ts "$@"
