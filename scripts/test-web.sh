#!/usr/bin/env bash
# Console typecheck, lint, unit and component tests.
set -euo pipefail
cd "$(dirname "$0")/.."
export TZ=UTC
npx tsc --noEmit -p tsconfig.json
npm run lint --silent
npx vitest run
