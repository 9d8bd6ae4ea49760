#!/usr/bin/env bash
# Checks that the committed dictionary content sources are exactly what the importer makes from
# the installed kanjidic and edict packages and the hand-kept files of tools/content/, and that
# the built dictionary-dump holds the importer's values. Skips (exit 0) where the packages are
# not installed. Usage: tools/check-regenerate.sh [build directory, default build-ci]
set -euo pipefail
cd "$(dirname "$0")/.."
if ! dpkg-query -W -f='${Status}' kanjidic edict 2>/dev/null | grep -q "install ok installed"; then
    echo "check-regenerate: kanjidic/edict not installed (tools/install-sources.sh); skipped"
    exit 0
fi
python3 tools/import_dictionary.py --check
build=${1:-build-ci}
if [ -x "$build/dictionary-dump" ]; then
    dump=$(mktemp)
    trap 'rm -f "$dump"' EXIT
    "$build/dictionary-dump" >"$dump"
    python3 tools/import_dictionary.py --compare-dump "$dump"
fi
echo "check-regenerate: content sources regenerate byte for byte"
