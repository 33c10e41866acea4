#!/usr/bin/env bash
# End-to-end tests in the real desktop shell: the automation build of the program
# (WebKitGTK) driven by WebKitWebDriver (on 127.0.0.1, a free port per window), under
# Xvfb and a private D-Bus session, with a private HOME and XDG folders for the run.
# Builds dist/ and the automation build first when they are missing or stale.
#   bash scripts/test-webdriver.sh                      # the files marked for the shell
#   bash scripts/test-webdriver.sh e2e/shell.e2e.ts -t Connect
set -euo pipefail
cd "$(dirname "$0")/.."
export TZ=UTC

# What runs in the shell: every end-to-end file whose marker line names the shell
# ("// e2e-targets: chromium shell", or "// e2e-targets: shell" for the shell driver's own
# tests). A feature file gets the marker once every test in it runs in the shell or says
# why not (it.skipIf(e2eTarget === 'shell')).
mapfile -t shell_files < <(grep -l -E '^// e2e-targets:.*\bshell\b' e2e/*.e2e.ts | sort)
if [ ${#shell_files[@]} -eq 0 ]; then
  echo "test-webdriver: no end-to-end file is marked for the shell" >&2
  exit 1
fi

if [ ! -f dist/index.html ] || [ -n "$(find web vite.config.ts -newer dist/index.html -print -quit)" ]; then
  npx vite build --logLevel warn
fi
# Incremental: quick when nothing changed; the asset table follows dist/.
if ! build_log=$({ cmake -S shell -B build -DCMAKE_BUILD_TYPE=Release && cmake --build build --target rookvale-tech-automation rookvale-tech fake-file-chooser -j2; } 2>&1); then
  echo "$build_log" >&2
  echo "test-webdriver: building the automation build failed" >&2
  exit 1
fi

run_dir=$(mktemp -d "${TMPDIR:-/tmp}/rookvale-webdriver.XXXXXX")
# Every process of the run carries this mark, so that whatever outlives it (after an
# interrupt, say) can be found and ended: only ours, by their ids.
mark="ROOKVALE_WEBDRIVER_RUN=$run_dir"
cleanup() {
  local left=() environ pid
  for environ in /proc/[0-9]*/environ; do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    if tr '\0' '\n' 2>/dev/null <"$environ" | grep -qxF "$mark"; then left+=("$pid"); fi
  done
  if [ ${#left[@]} -gt 0 ]; then kill -KILL "${left[@]}" 2>/dev/null || true; fi
  rm -rf "$run_dir"
}
trap cleanup EXIT

mkdir -p "$run_dir"/{home,data,cache,config,runtime}
chmod 700 "$run_dir/runtime"
files=("$@")
if [ ${#files[@]} -eq 0 ]; then files=("${shell_files[@]}"); fi

env "$mark" E2E_TARGET=shell \
  HOME="$run_dir/home" XDG_DATA_HOME="$run_dir/data" XDG_CACHE_HOME="$run_dir/cache" \
  XDG_CONFIG_HOME="$run_dir/config" XDG_RUNTIME_DIR="$run_dir/runtime" \
  xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" \
  dbus-run-session -- node_modules/.bin/vitest run --config vitest.e2e.config.ts "${files[@]}" \
  2> >(grep -v -E 'pw\.conf|PipeWire|RealtimeKit|xdg-desktop-portal|dbus-daemon|SpiRegistry|^$' >&2)
