#!/usr/bin/env bash
# Checks the importer's rules on small fixtures (tools/test_import_rules.py); then, against the
# editions of Debian's kanjidic, edict, wamerican and wbritish that the content is made from
# (tools/install-sources.sh fetches them into build-sources/ and fails where it cannot), that the
# committed dictionary content sources are exactly what the importer makes from those and the
# hand-kept files of tools/content/, that every English word the importer makes or a hand supplied
# passes its word check (wamerican, wbritish and tools/content/allowed-words.txt), that every
# compound's kana and romaji name the same reading (or stand in
# tools/content/unmatched-readings.tsv), that no compound's reading is left to EDICT's kana order
# and no On reading is a loan word, that the made meanings pass the sense checks (a kanji's first
# meaning, a verb's meaning), and that the built dictionary-dump holds the importer's values.
# Usage: tools/check-regenerate.sh [build directory, default build-ci]
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-sources.sh  # first: it installs python3 where it is missing
python3 -B tools/test_import_rules.py
python3 tools/import_dictionary.py --check --sources build-sources
build=${1:-build-ci}
if [ -x "$build/dictionary-dump" ]; then
    dump=$(mktemp)
    trap 'rm -f "$dump"' EXIT
    "$build/dictionary-dump" >"$dump"
    python3 tools/import_dictionary.py --compare-dump "$dump" --sources build-sources
fi
echo "check-regenerate: content sources regenerate byte for byte; their English passes the word check; kana and romaji agree; no reading is left to kana order and no On reading is a loan word; the meanings pass the sense checks"
