#!/usr/bin/env bash
# Placeholder until this suite lands.
set -euo pipefail
echo "no shell tests yet"
