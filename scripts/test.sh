#!/usr/bin/env bash
# Sets up, builds and runs every test suite of the project.
set -euo pipefail
cd "$(dirname "$0")/.."
export TZ=UTC LANG=C.UTF-8 LC_ALL=C.UTF-8
bash scripts/setup.sh
bash scripts/build.sh
echo; echo "== size of the asset table"
node scripts/size-report.mjs --check

for suite in web shell e2e webdriver; do
  echo; echo "== $suite tests"
  bash "scripts/test-$suite.sh"
done
echo; echo "all test suites passed"
