#!/usr/bin/env bash
# Placeholder until this suite lands.
set -euo pipefail
echo "no webdriver tests yet"
