#!/usr/bin/env bash
# Renders the package icons in this folder from the icon design (shell/src/icon_design.cc),
# the same design as the window icon compiled into the program.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake -S shell -B build >/dev/null
cmake --build build --target icon-tool -j2 >/dev/null
build/icon-tool package shell/icons
ls -l shell/icons
