#!/usr/bin/env bash
# Fails when a C++ file of the tree does not follow .clang-format, when ESLint finds a fault in
# the page's scripts or the browser tests, or when pyflakes finds one in the tools' Python.
# ESLint comes with the browser tests' packages (scripts/install.sh --tests).
set -euo pipefail
cd "$(dirname "$0")/.."

# The tree's C++: what git knows of when this folder is its work tree, otherwise every file but
# those of the folders .gitignore leaves out, so that a source archive is checked all the same.
if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
    mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
else
    mapfile -t files < <(find . \( -path './build*' -o -path './.git' -o -name node_modules \) \
        -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
fi
if [ ${#files[@]} -eq 0 ]; then
    echo "check-format: there are no C++ files in $PWD, so it cannot check their format." >&2
    exit 1
fi
clang-format --dry-run --Werror "${files[@]}"

eslint=e2e/node_modules/.bin/eslint
if [ ! -x "$eslint" ]; then
    echo "check-format: ESLint is not installed; run scripts/install.sh --tests first" >&2
    exit 1
fi
"$eslint" -c e2e/eslint.config.js src/web/assets e2e

pyflakes3 tools/
