#!/usr/bin/env bash
# Native shell tests: clang-format and clang-tidy clean, unit tests (CTest), a short fuzz run of the request answering,
# the install rules and Debian package, the real shell under Xvfb on a session bus, and
# the package installed with apt and started as a user would.
# Expects scripts/build.sh to have built build/.
set -euo pipefail
cd "$(dirname "$0")/.."
export TZ=UTC LANG=C.UTF-8 LC_ALL=C.UTF-8
[ -f shell/CMakeLists.txt ] || exit 0

jobs=$(nproc)
cmake --build build -j"$jobs" >/dev/null
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

echo "-- clang-format and clang-tidy on the shell's sources"
# The generated sources live in build/ and are not checked. clang-tidy takes about seven
# minutes of processor time, spread over every core.
find shell -name '*.cc' -o -name '*.h' | xargs clang-format --dry-run --Werror
tidy() { # the build folder of a compile database, then the sources to check under shell/
  grep -o "\"file\": \"$PWD/shell/$2[^\"]*\"" "$1/compile_commands.json" | cut -d'"' -f4 |
    xargs -P"$jobs" -n1 clang-tidy --quiet --warnings-as-errors='*' -p "$1" >"$scratch/tidy.log" 2>&1 ||
    { grep -v -E '^[0-9]+ warnings? generated' "$scratch/tidy.log"; exit 1; }
}
tidy build ""

echo "-- shell unit tests"
(cd build && ctest -L unit -j"$jobs" --output-on-failure)

echo "-- fuzzing the request answering (libFuzzer, 20 s)"
cmake -S shell -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DROOKVALE_FUZZ=ON >/dev/null
tidy build-fuzz fuzz/
cmake --build build-fuzz --target asset-request-fuzz -j"$jobs" >/dev/null
# Starts from the committed corpus (shell/fuzz/campaign.sh grows it); what this short
# run finds goes to a scratch folder.
mkdir "$scratch/found"
build-fuzz/asset-request-fuzz -max_total_time=20 -print_final_stats=1 \
  -dict=shell/fuzz/asset_request.dict "$scratch/found" shell/fuzz/corpus shell/fuzz/seeds 2>"$scratch/log" ||
  { cat "$scratch/log"; exit 1; }
grep -E '^stat::number_of_executed_units|INFO: seed corpus' "$scratch/log"

echo "-- install rules and package"
(cd build && ctest -L package --output-on-failure)

echo "-- the shell under Xvfb"
# -noreset: each test is its own process, and a server that resets as the last one leaves can
# refuse the next one's connection while it does.
xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" dbus-run-session -- \
  bash -c 'cd build && ctest -L display --output-on-failure' 2> >(grep -v -E 'pw\.conf|PipeWire|RealtimeKit|xdg-desktop-portal|dbus-daemon' >&2)

echo "-- the package installed with apt, started from /usr/bin and removed"
xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" dbus-run-session -- bash shell/tests/package-install.sh build \
  2> >(grep -v -E 'pw\.conf|PipeWire|RealtimeKit|xdg-desktop-portal|dbus-daemon|^\s*$|^Authorization required|X connection to|debconf: delaying|invalid max threads' >&2)
