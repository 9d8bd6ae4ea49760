#!/usr/bin/env bash
# Installs what the importer reads: Debian's kanjidic and edict packages (/usr/share/edict/kanjidic
# and /usr/share/edict/edict), and the word lists of wamerican and wbritish
# (/usr/share/dict/american-english and british-english) that its word check spells the English
# against. Only tools/import_dictionary.py reads them (scripts/test.sh runs it to check that the
# content regenerates); building and running Quillory does not need them.
set -euo pipefail
. "$(dirname "$0")/../scripts/as-root.sh"
missing=()
for p in python3 kanjidic edict wamerican wbritish; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
dpkg-query -W kanjidic edict wamerican wbritish
