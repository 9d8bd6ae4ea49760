#!/usr/bin/env bash
# Installs what Quillory needs, builds it and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install.sh
scripts/build.sh build -DQUILLORY_BENCH=OFF
exec build/quillory
