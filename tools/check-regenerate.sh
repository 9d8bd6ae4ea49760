#!/usr/bin/env bash
# Checks the importer's rules on small fixtures (tools/test_import_rules.py); then that the
# committed dictionary content sources are exactly what the importer makes from the installed
# kanjidic and edict packages and the hand-kept files of tools/content/, that every English word
# the importer makes or a hand supplied passes its word check (wamerican, wbritish and
# tools/content/allowed-words.txt), that every compound's kana and romaji name the same reading
# (or stand in tools/content/unmatched-readings.tsv), that no compound's reading is left to EDICT's
# kana order and no On reading is a loan word, that the made meanings pass the sense checks (a
# kanji's first meaning, a verb's meaning), and that the built dictionary-dump holds the
# importer's values. Skips the sources' checks (exit 0) where the packages are not installed.
# Usage: tools/check-regenerate.sh [build directory, default build-ci]
set -euo pipefail
cd "$(dirname "$0")/.."
python3 -B tools/test_import_rules.py
for p in kanjidic edict wamerican wbritish; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        echo "check-regenerate: $p not installed (tools/install-sources.sh); skipped"
        exit 0
    fi
done
python3 tools/import_dictionary.py --check
build=${1:-build-ci}
if [ -x "$build/dictionary-dump" ]; then
    dump=$(mktemp)
    trap 'rm -f "$dump"' EXIT
    "$build/dictionary-dump" >"$dump"
    python3 tools/import_dictionary.py --compare-dump "$dump"
fi
echo "check-regenerate: content sources regenerate byte for byte; their English passes the word check; kana and romaji agree; no reading is left to kana order and no On reading is a loan word; the meanings pass the sense checks"
