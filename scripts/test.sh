#!/usr/bin/env bash
# Installs what Quillory needs and runs every check: format, the unit tests (plain and under
# AddressSanitizer and UndefinedBehaviorSanitizer; those of the threads under ThreadSanitizer), a
# bounded run of every fuzz target, the browser tests and the Debian package's checks.
set -euo pipefail
export QUILLORY_SCRIPT=${QUILLORY_SCRIPT:-$0}  # the script as-root.sh's message names
cd "$(dirname "$0")/.."
scripts/install.sh --tests

echo "== format"
scripts/check-format.sh

echo "== unit tests"
scripts/build.sh build-ci -DQUILLORY_WERROR=ON
ctest --test-dir build-ci --output-on-failure -j "$(nproc)"

echo "== unit tests under sanitizers"
scripts/build.sh build-sanitize -DQUILLORY_WERROR=ON -DQUILLORY_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"

echo "== the front end's and the window layer's tests under ThreadSanitizer"
cmake -S . -B build-tsan -DQUILLORY_WERROR=ON -DQUILLORY_TSAN=ON -DQUILLORY_BENCH=OFF >/dev/null
cmake --build build-tsan -j "$(nproc)" --target web_tests ui_tests
build-tsan/ui_tests --gtest_brief=1
build-tsan/web_tests --gtest_brief=1

echo "== fuzz targets from their seed inputs"
scripts/fuzz.sh 30

echo "== dictionary content regenerates from the editions it is made from and passes the word check"
tools/check-regenerate.sh build-ci

if [ -f e2e/package.json ]; then
    echo "== browser tests"
    QUILLORY_EXE="$PWD/build-ci/quillory" QUILLORY_WEB_DEMO="$PWD/build-ci/web_demo" \
        npm --prefix e2e test
fi
echo "== the Debian package: built twice alike, lintian, what a user needs of it, the unpacked" \
    "program run by other accounts, and as root its own tests installed"
# Built without running the unit tests once more: they ran above, on this same source.
package=$(DEB_BUILD_OPTIONS=nocheck scripts/check-reproducible.sh)
tests/package/PackageTest.sh "$package"

echo "== all checks passed"
