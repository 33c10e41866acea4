#!/usr/bin/env bash
# Benchmark of the desktop shell: how long until the console has mounted, and how much
# memory the whole process tree (the shell and its WebKit processes) holds then.
# Runs the bench build five times under Xvfb (RUNS=n to change) and prints the medians.
#   bash bench/shell-mount.sh        (after scripts/build.sh; BUILD_DIR=... for another build)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -z "${ROOKVALE_BENCH_INSIDE:-}" ]; then
  cmake --build "${BUILD_DIR:-build}" --target rookvale-tech-bench -j"$(nproc)" >/dev/null
  export ROOKVALE_BENCH_INSIDE=1 LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=UTC NO_AT_BRIDGE=1
  exec xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- bash "$0" "$@"
fi

runs=${RUNS:-5}
program=${BUILD_DIR:-build}/rookvale-tech-bench
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The process and every descendant of it.
tree_of() {
  local pids=("$1") frontier=("$1") next child
  while [ ${#frontier[@]} -gt 0 ]; do
    next=()
    for p in "${frontier[@]}"; do
      for child in $(cat /proc/"$p"/task/*/children 2>/dev/null); do next+=("$child"); done
    done
    pids+=("${next[@]}")
    frontier=("${next[@]}")
  done
  echo "${pids[@]}"
}

rss_kib_of_tree() {
  local total=0 kib
  for p in $(tree_of "$1"); do
    kib=$(awk '/^VmRSS:/ {print $2}' /proc/"$p"/status 2>/dev/null || true)
    total=$((total + ${kib:-0}))
  done
  echo "$total"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: >"$scratch/mounted" && : >"$scratch/rss"
for run in $(seq 1 "$runs"); do
  home="$scratch/home-$run"
  mkdir -p "$home"
  out="$scratch/out-$run"
  HOME="$home" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" XDG_CONFIG_HOME="$home/config" \
    "$program" >"$out" 2>"$scratch/err-$run" &
  pid=$!
  for _ in $(seq 1 600); do
    grep -q '^mounted_ms=' "$out" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  line=$(grep '^mounted_ms=' "$out" || true)
  if [ -z "$line" ]; then
    kill -KILL "$pid" 2>/dev/null || true
    echo "run $run: the console never mounted" >&2
    cat "$scratch/err-$run" >&2
    exit 1
  fi
  rss=$(rss_kib_of_tree "$pid")
  kill -TERM "$pid"
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || { echo "run $run: exit status $status after SIGTERM" >&2; exit 1; }
  ms=${line#mounted_ms=}
  echo "run $run: mounted_ms=$ms rss_kib=$rss"
  echo "$ms" >>"$scratch/mounted"
  echo "$rss" >>"$scratch/rss"
done

echo "median mounted_ms=$(median <"$scratch/mounted")"
echo "median rss_mib=$(median <"$scratch/rss" | awk '{ printf "%.1f", $1 / 1024 }')"
