#!/usr/bin/env bash
# Benchmark of section switches in the shell: for each section of the rail, the time from
# a click on its rail item until the new view is painted, median of ROUNDS switches
# (default 20) in one start of the shell's bench build under Xvfb, beside Access's median.
# Also where each switch goes: React's render and commit, the forced style and layout of
# the new view, and the rest until painted (see bench/section-switch.js); and the first
# switch to each section, the only one that meets its fonts and styles for the first time.
#   bash bench/section-switch.sh          (after scripts/build.sh; BUILD_DIR=... for another build)
#   ROUNDS=5 taskset -c 0,1 bash bench/section-switch.sh
#   INJECT_CSS='* { box-shadow: none !important }' bash bench/section-switch.sh
#     (INJECT_CSS: a style sheet added to the console first, to try a change without a rebuild)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}

if [ -z "${ROOKVALE_BENCH_INSIDE:-}" ]; then
  cmake --build "$build" --target rookvale-tech-bench -j"$(nproc)" >/dev/null
  [ -f dist/index.html ] || { echo "no console build in dist/: run scripts/build.sh first" >&2; exit 1; }
  export ROOKVALE_BENCH_INSIDE=1 LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=UTC NO_AT_BRIDGE=1
  exec xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- bash "$0" "$@"
fi

rounds=${ROUNDS:-20}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
home="$scratch/home"
mkdir -p "$home"

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) processors usable"
css=$(node -e 'process.stdout.write(JSON.stringify(process.argv[1]))' "${INJECT_CSS:-}")
body=$(sed -e "s/@ROUNDS@/$rounds/" bench/section-switch.js)
body="const injectedCss = $css;"$'\n'"$body"
HOME="$home" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" XDG_CONFIG_HOME="$home/config" \
  timeout 600 "$build/rookvale-tech-bench" "$body" >"$scratch/out" 2>"$scratch/err" || {
  echo "the bench build failed:" >&2
  cat "$scratch/out" "$scratch/err" >&2
  exit 1
}
grep -q '^done ' "$scratch/out" || { echo "no result:" >&2; cat "$scratch/out" "$scratch/err" >&2; exit 1; }
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo

echo "section switches, click to painted, medians of $rounds (ms):"
awk '
  function median(list,   n, v, i, j, t) {
    n = split(list, v, " ")
    for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  # "section=<key> switch_ms=<list> react_ms=<list> style_layout_ms=<list>"
  /^section=/ {
    key = substr($1, 9); order[++n] = key
    line = $0
    sub(/ react_ms=.*/, "", line); sub(/.*switch_ms=/, "", line); total[key] = median(line)
    split(line, each, " "); first[key] = each[1]
    line = $0
    sub(/ style_layout_ms=.*/, "", line); sub(/.*react_ms=/, "", line); react[key] = median(line)
    line = $0
    sub(/.*style_layout_ms=/, "", line); layout[key] = median(line)
  }
  END {
    printf "%-14s %8s %8s %8s %13s %8s %8s\n", "section", "switch", "/ access", "react", "style+layout", "paint", "first"
    for (i = 1; i <= n; i++) {
      k = order[i]
      printf "%-14s %8.1f %7.2fx %8.1f %13.1f %8.1f %8.1f\n", k, total[k], total[k] / total["access"], react[k], layout[k], total[k] - react[k] - layout[k], first[k]
    }
  }' "$scratch/out"
