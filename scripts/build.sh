#!/usr/bin/env bash
# Builds the console into dist/ and the shell (with its asset table) into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
npx vite build --logLevel warn
[ -f shell/CMakeLists.txt ] || exit 0
cmake -S shell -B build -DCMAKE_BUILD_TYPE=Release ${CMAKE_ARGS:-} >/dev/null
cmake --build build -j"$(nproc)"
