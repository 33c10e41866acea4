#!/usr/bin/env bash
# Benchmark of the desktop shell against the floor and Debian's Chromium in --app mode: how
# long until the console has mounted and first painted, and how much memory and processor
# time the whole process tree (the program and its engine's processes) holds then. The
# floor (bench/floor.c) is one GTK window with one webview on the engine's defaults,
# loading the same console from dist/ on disk; Chromium loads it from a small local server
# (bench/chromium-app.mjs) that answers as the shell does.
# One interleaved run under Xvfb: each round starts every program once (the first one
# changing from round to round), RUNS rounds (default 7); prints each round, the medians,
# the shell's ratios, the memory by process, and where the time to the mount went (each
# program's "phases_ms" line).
#   bash bench/shell-mount.sh        (after scripts/build.sh; BUILD_DIR=... for another build)
#   RUNS=3 SETTLE=2 bash bench/shell-mount.sh     (SETTLE: seconds after the mount to sample, default 1)
#   taskset -c 0,1 bash bench/shell-mount.sh      (on two cores)
#   CHROMIUM=0 bash bench/shell-mount.sh          (without Debian's Chromium in --app mode beside them)
# Every program counts from the moment just before the script executes it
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
    export ROOKVALE_BENCH_STARTED_US=${EPOCHREALTIME/./}
    printf '%s\n%s\n' "$out" "$ROOKVALE_BENCH_STARTED_US" >"$scratch/chromium-control"
    exec "$@"
  ) >"$out" 2>"$scratch/err-$name-$round" &
  pid=$!
  for _ in $(seq 1 600); do
    grep -qs '^mounted_ms=' "$out" && break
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
programs=(floor shell)
if [ "${CHROMIUM:-1}" != 0 ] && [ -x /usr/bin/chromium ]; then
  # Served as the shell serves it, by a small server started once for every round.
  coproc chromium_app { exec node bench/chromium-app.mjs "$PWD/dist" "$scratch/chromium-control"; }
  read -r _ chromium_port <&"${chromium_app[0]}"
  programs+=(chromium)
fi
start_program() { # name round
  case "$1" in
    floor) echo "$build/bench-floor" "$PWD/dist" ;;
    shell) echo "$build/rookvale-tech-bench" ;;
    # Debian's launcher script, as a user starts it; root needs --no-sandbox.
    chromium) echo /usr/bin/chromium --app="http://127.0.0.1:$chromium_port/" --user-data-dir="$scratch/home-chromium-$2/profile" \
      --window-size=1440,900 --no-first-run --no-default-browser-check --disable-background-networking \
      --disable-component-update --disable-sync --password-store=basic "$([ "$(id -u)" = 0 ] && echo --no-sandbox)" ;;
  esac
}
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) processors usable"
for round in $(seq 1 "$runs"); do
  # Each round starts every program once, the first one changing from round to round.
  for i in $(seq 0 $((${#programs[@]} - 1))); do
    name=${programs[$(((round + i) % ${#programs[@]}))]}
    # shellcheck disable=SC2046 # one word per argument
    measure "$name" "$round" $(start_program "$name" "$round")
  done
done
[ -z "${chromium_app_PID:-}" ] || kill "$chromium_app_PID"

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
awk -v programs="${programs[*]}" "$awk_median"'
  FILENAME ~ /results$/ { v["mount", $1] = v["mount", $1] " " $3; v["RSS", $1] = v["RSS", $1] " " $4 / 1024
    v["PSS", $1] = v["PSS", $1] " " $5 / 1024; v["CPU", $1] = v["CPU", $1] " " $6 }
  FILENAME ~ /phases$/ && $3 == "painted" { v["1st paint", $1] = v["1st paint", $1] " " $4 }
  END {
    n = split(programs, p, " ")
    printf "%-10s %10s %10s %12s", "", "floor", "shell", "shell/floor"
    if (n > 2) printf " %10s %15s", "chromium", "shell/chromium"
    printf "\n"
    split("mount|1st paint|RSS|PSS|CPU", metrics, "|")
    for (m = 1; m <= 5; m++) {
      k = metrics[m]; unit = (k == "RSS" || k == "PSS") ? "MiB" : "ms"
      for (i = 1; i <= n; i++) med[p[i]] = ((k, p[i]) in v) ? median(v[k, p[i]]) : -1
      printf "%-10s %6.1f %-3s %6.1f %-3s %11.2fx", k, med["floor"], unit, med["shell"], unit, (med["floor"] > 0 ? med["shell"] / med["floor"] : 0)
      if (n > 2) printf " %6.1f %-3s %14.2fx", med["chromium"], unit, (med["chromium"] > 0 ? med["shell"] / med["chromium"] : 0)
      printf "\n"
    }
  }' "$scratch/results" "$scratch/phases"

echo
echo "memory by process, medians (RSS / PSS MiB):"
awk -v programs="${programs[*]}" "$awk_median"'
  # Several processes of one role in a round are added up first.
  { key = $1 SUBSEP $2 SUBSEP $3; r[key] += $4; p[key] += $5; roles[$3] = 1 }
  END {
    n = split(programs, name, " ")
    printf "%-28s", "process"
    for (i = 1; i <= n; i++) printf " %19s", name[i]
    printf "\n"
    fflush()
    for (key in r) { split(key, k, SUBSEP); rl[k[1], k[3]] = rl[k[1], k[3]] " " r[key]; pl[k[1], k[3]] = pl[k[1], k[3]] " " p[key] }
    for (role in roles) {
      row = sprintf("%-28s", role)
      for (i = 1; i <= n; i++)
        row = row sprintf(" %19s", (((name[i], role) in rl) ? sprintf("%6.1f / %6.1f", median(rl[name[i], role]) / 1024, median(pl[name[i], role]) / 1024) : "-"))
      print row | "sort"
    }
  }' "$scratch/processes"

echo
echo "where the time to the mount goes, medians of each step (ms):"
awk -v programs="${programs[*]}" "$awk_median"'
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
    n = split(programs, p, " ")
    printf "%-28s", "step"
    for (i = 1; i <= n; i++) printf " %8s", p[i]
    printf "\n"
    for (m = 1; m <= 6; m++) {
      printf "%-28s", label[m]
      for (i = 1; i <= n; i++) printf " %8s", (((p[i], m) in steps) ? sprintf("%d", median(steps[p[i], m])) : "-")
      printf "\n"
    }
  }' "$scratch/phases"
