#!/usr/bin/env bash
# Installs what Quillory needs to run, builds the program alone (no tests, no benchmarks) and
# starts it.
set -euo pipefail
export QUILLORY_SCRIPT=${QUILLORY_SCRIPT:-$0}  # the script as-root.sh's message names
cd "$(dirname "$0")/.."
scripts/install.sh
cmake -S . -B build -DQUILLORY_TESTS=OFF -DQUILLORY_BENCH=OFF >/dev/null
cmake --build build -j "$(nproc)" --target quillory
exec build/quillory
