#!/usr/bin/env bash
# Sets up, builds and runs every test suite of the project.
set -euo pipefail
cd "$(dirname "$0")/.."
export TZ=UTC LANG=C.UTF-8 LC_ALL=C.UTF-8
bash scripts/setup.sh
bash scripts/build.sh

step() { echo; echo "== $1"; }

step "typecheck"
npx tsc --noEmit -p tsconfig.json

step "console unit and component tests"
npx vitest run
