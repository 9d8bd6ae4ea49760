#!/usr/bin/env bash
# Fails when a C++ file of the tree does not follow .clang-format, when ESLint finds a fault in
# the page's scripts or the browser tests, or when pyflakes finds one in the tools' Python.
# ESLint comes with the browser tests' packages (scripts/install.sh --tests).
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
[ ${#files[@]} -eq 0 ] || clang-format --dry-run --Werror "${files[@]}"

eslint=e2e/node_modules/.bin/eslint
if [ ! -x "$eslint" ]; then
    echo "check-format: ESLint is not installed; run scripts/install.sh --tests first" >&2
    exit 1
fi
"$eslint" -c e2e/eslint.config.js src/web/assets e2e

pyflakes3 tools/
