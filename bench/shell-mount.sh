#!/usr/bin/env bash
# Benchmark of the desktop shell against the floor: how long until the console has
# mounted and first painted, and how much memory and processor time the whole process tree (the program and
# its WebKit processes) holds then. The floor (bench/floor.c) is one GTK window with one
# webview on the engine's defaults, loading the same console from dist/ on disk.
# One interleaved run under Xvfb: each round starts the floor and the shell one after the
# other (the order alternating), RUNS rounds (default 7); prints each round, the medians,
# the shell's ratios to the floor, the memory by process, and where the time to the mount
# went (each program's "phases_ms" line).
#   bash bench/shell-mount.sh        (after scripts/build.sh; BUILD_DIR=... for another build)
#   RUNS=3 SETTLE=2 bash bench/shell-mount.sh     (SETTLE: seconds after the mount to sample, default 1)
#   taskset -c 0,1 bash bench/shell-mount.sh      (on two cores)
# Both programs count from the moment just before the script executes them
# (ROOKVALE_BENCH_STARTED_US, wall-clock microseconds, the page's own clock).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}

if [ -z "${ROOKVALE_BENCH_INSIDE:-}" ]; then
  cmake --build "$build" --target rookvale-tech-bench -j"$(nproc)" >/dev/null
  if [ ! -x "$build/bench-floor" ] || [ bench/floor.c -nt "$build/bench-floor" ]; then
    # shellcheck disable=SC2046 # pkg-config's flags are words
    cc -O2 -Wall -Wextra -o "$build/bench-floor" bench/floor.c $(pkg-config --cflags --libs gtk+-3.0 webkit2gtk-4.1)
  fi
  [ -f dist/index.html ] || { echo "no console build in dist/: run scripts/build.sh first" >&2; exit 1; }
  export ROOKVALE_BENCH_INSIDE=1 LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=UTC NO_AT_BRIDGE=1
  exec xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- bash "$0" "$@"
fi

runs=${RUNS:-7}
settle=${SETTLE:-1}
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

# One line per given process (the tree of `root`, the root among them): its role, RSS and
# PSS (KiB) and processor time (ms).
sample_tree() {
  local root=$1 p comm role rss pss ticks hz
  shift
  hz=$(getconf CLK_TCK)
  for p in "$@"; do
    comm=$(cat /proc/"$p"/comm 2>/dev/null) || continue
    case "$comm" in
      WebKitWebProces*) role=web ;;
      WebKitNetworkPr*) role=network ;;
      *) if [ "$p" = "$root" ]; then role=program; else role="other:$comm"; fi ;;
    esac
    rss=$(awk '/^Rss:/ {print $2}' /proc/"$p"/smaps_rollup 2>/dev/null || echo 0)
    pss=$(awk '/^Pss:/ {print $2}' /proc/"$p"/smaps_rollup 2>/dev/null || echo 0)
    ticks=$(awk '{ sub(/.*\) /, ""); print $12 + $13 }' /proc/"$p"/stat 2>/dev/null || echo 0)
    echo "$role ${rss:-0} ${pss:-0} $((${ticks:-0} * 1000 / hz))"
  done
}

# Runs one program until it reports the mount, samples it, ends it with SIGTERM.
# Appends "<name> <round> <mounted_ms> <rss> <pss> <cpu_ms>" to results and the
# per-process lines to processes.
measure() {
  local name=$1 round=$2
  shift 2
  local home="$scratch/home-$name-$round" out="$scratch/out-$name-$round" pid line status
  mkdir -p "$home"
  (
    export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" XDG_CONFIG_HOME="$home/config"
    ROOKVALE_BENCH_STARTED_US=${EPOCHREALTIME/./} exec "$@"
  ) >"$out" 2>"$scratch/err-$name-$round" &
  pid=$!
  for _ in $(seq 1 600); do
    grep -q '^mounted_ms=' "$out" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  line=$(grep '^mounted_ms=' "$out" || true)
  if [ -z "$line" ]; then
    kill -KILL "$pid" 2>/dev/null || true
    echo "$name, round $round: the console never mounted" >&2
    cat "$scratch/err-$name-$round" >&2
    exit 1
  fi
  sleep "$settle"
  local tree
  tree=$(tree_of "$pid")
  # shellcheck disable=SC2086 # one word per pid
  sample_tree "$pid" $tree >"$scratch/sample"
  kill -TERM "$pid"
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || { echo "$name, round $round: exit status $status after SIGTERM" >&2; exit 1; }
  # The engine's processes end shortly after the program; the next start must not share
  # the processor with them.
  for p in $tree; do
    for _ in $(seq 1 250); do [ -e /proc/"$p" ] || break; sleep 0.02; done
  done
  awk -v name="$name" -v round="$round" -v ms="${line#mounted_ms=}" '
    { rss += $2; pss += $3; cpu += $4 }
    END { printf "%s %d %d %d %d %d\n", name, round, ms, rss, pss, cpu }' "$scratch/sample" |
    tee -a "$scratch/results" |
    awk '{ printf "round %d %-5s mounted_ms=%d rss_mib=%.1f pss_mib=%.1f cpu_ms=%d\n", $2, $1, $3, $4 / 1024, $5 / 1024, $6 }'
  awk -v name="$name" -v round="$round" '{ print name, round, $0 }' "$scratch/sample" >>"$scratch/processes"
  # "phases_ms=main=54 navigation=262 ..." -> "<name> <round> main 54" and so on.
  awk -v name="$name" -v round="$round" '
    sub(/^phases_ms=/, "") { for (i = 1; i <= NF; i++) if (split($i, kv, "=") == 2) print name, round, kv[1], kv[2] }
  ' "$out" >>"$scratch/phases"
}

: >"$scratch/results" && : >"$scratch/processes" && : >"$scratch/phases"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) processors usable"
for round in $(seq 1 "$runs"); do
  if [ $((round % 2)) -eq 1 ]; then
    measure floor "$round" "$build/bench-floor" "$PWD/dist"
    measure shell "$round" "$build/rookvale-tech-bench"
  else
    measure shell "$round" "$build/rookvale-tech-bench"
    measure floor "$round" "$build/bench-floor" "$PWD/dist"
  fi
done

# The median of a list of numbers separated by spaces, for the summaries below.
awk_median='
  function median(list,   n, v, i, j, t) {
    n = split(list, v, " ")
    for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }'

echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"

echo
echo "medians of $runs interleaved rounds (memory sampled ${settle} s after the mount):"
awk "$awk_median"'
  { ms[$1] = ms[$1] " " $3; rss[$1] = rss[$1] " " $4; pss[$1] = pss[$1] " " $5; cpu[$1] = cpu[$1] " " $6 }
  END {
    printf "%-10s %10s %10s %7s\n", "", "floor", "shell", "ratio"
    f = median(ms["floor"]); s = median(ms["shell"]); printf "%-10s %7d ms %7d ms %6.2fx\n", "mount", f, s, s / f
    f = median(rss["floor"]); s = median(rss["shell"]); printf "%-10s %6.1f MiB %6.1f MiB %6.2fx\n", "RSS", f / 1024, s / 1024, s / f
    f = median(pss["floor"]); s = median(pss["shell"]); printf "%-10s %6.1f MiB %6.1f MiB %6.2fx\n", "PSS", f / 1024, s / 1024, s / f
    f = median(cpu["floor"]); s = median(cpu["shell"]); printf "%-10s %7d ms %7d ms %6.2fx\n", "CPU", f, s, s / f
  }' "$scratch/results"
awk "$awk_median"'
  $3 == "painted" { painted[$1] = painted[$1] " " $4 }
  END {
    if (!("floor" in painted) || !("shell" in painted)) { print "first paint: not reported by the engine"; exit }
    f = median(painted["floor"]); s = median(painted["shell"]); printf "%-10s %7d ms %7d ms %6.2fx\n", "1st paint", f, s, s / f
  }' "$scratch/phases"

echo
echo "memory by process, medians (RSS / PSS MiB):"
printf "%-28s %19s %19s\n" "process" "floor" "shell"
awk "$awk_median"'
  # Several processes of one role in a round are added up first.
  { key = $1 SUBSEP $2 SUBSEP $3; r[key] += $4; p[key] += $5; roles[$3] = 1 }
  END {
    for (key in r) { split(key, k, SUBSEP); rl[k[1], k[3]] = rl[k[1], k[3]] " " r[key]; pl[k[1], k[3]] = pl[k[1], k[3]] " " p[key] }
    for (role in roles) {
      f = ((("floor", role) in rl) ? sprintf("%6.1f / %6.1f", median(rl["floor", role]) / 1024, median(pl["floor", role]) / 1024) : "-")
      s = ((("shell", role) in rl) ? sprintf("%6.1f / %6.1f", median(rl["shell", role]) / 1024, median(pl["shell", role]) / 1024) : "-")
      printf "%-28s %19s %19s\n", role, f, s
    }
  }' "$scratch/processes" | sort

echo
echo "where the time to the mount goes, medians of each step (ms):"
awk "$awk_median"'
  { at[$1, $2, $3] = $4; rounds[$1, $2] = 1 }
  END {
    split("main navigation parsed scripts mounted painted", mark, " ")
    label[1] = "process start to main()"
    label[2] = "main() to the navigation"
    label[3] = "the document parsed"
    label[4] = "the console script run"
    label[5] = "the first render"
    label[6] = "the first paint"
    for (key in rounds) {
      split(key, k, SUBSEP)
      for (m = 1; m <= 6; m++) {
        if (!((k[1], k[2], mark[m]) in at)) continue
        step = at[k[1], k[2], mark[m]] - (m > 1 ? at[k[1], k[2], mark[m - 1]] : 0)
        steps[k[1], m] = steps[k[1], m] " " step
      }
    }
    printf "%-28s %8s %8s\n", "step", "floor", "shell"
    for (m = 1; m <= 6; m++) {
      f = ((("floor", m) in steps) ? sprintf("%8d", median(steps["floor", m])) : "       -")
      s = ((("shell", m) in steps) ? sprintf("%8d", median(steps["shell", m])) : "       -")
      printf "%-28s %s %s\n", label[m], f, s
    }
  }' "$scratch/phases"
