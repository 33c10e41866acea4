#!/usr/bin/env bash
# Sets up, builds and runs every test suite of the project, and checks that the asset
# table stays within its size (a build over it still runs the suites, then fails).
set -euo pipefail
cd "$(dirname "$0")/.."
export TZ=UTC LANG=C.UTF-8 LC_ALL=C.UTF-8
bash scripts/setup.sh
bash scripts/build.sh
echo; echo "== size of the asset table"
size_ok=true
node scripts/size-report.mjs --check || size_ok=false

for suite in web shell e2e webdriver; do
  echo; echo "== $suite tests"
  bash "scripts/test-$suite.sh"
done
if [ "$size_ok" != true ]; then
  echo; echo "every test suite passed, but the asset table is over its size (npm run size)" >&2
  exit 1
fi
echo; echo "all test suites passed"
