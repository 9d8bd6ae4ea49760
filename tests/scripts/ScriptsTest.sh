#!/usr/bin/env bash
# The scripts fail with a sentence when they cannot do their job: ScriptsTest.sh <source folder>.
# Each runs on a small tree of its own in a scratch folder outside any git work tree, as in a
# source archive.
set -uo pipefail
source=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

# fail <what went wrong> <the output it is about>
fail() {
    echo "FAILED: $1" >&2
    printf '%s\n' "$2" | sed 's/^/    /' >&2
    failed=1
}

# A tree with the scripts and the format rules, and a C++ file in it that breaks them.
tree() {
    local root=$scratch/$1
    mkdir -p "$root/scripts"
    cp "$source"/scripts/*.sh "$root/scripts/"
    cp "$source/.clang-format" "$root/"
    echo "$root"
}
misformat() {
    mkdir -p "$(dirname "$1")"
    printf 'int   misformatted( ){return 0;}\n' >"$1"
}

# The format check finds a misformatted file without git, and leaves the build trees and the
# browser tests' packages alone.
root=$(tree archive)
misformat "$root/src/ui/Misformatted.cpp"
misformat "$root/build-ci/generated/Built.cpp"
misformat "$root/e2e/node_modules/package/Vendored.h"
if output=$("$root/scripts/check-format.sh" 2>&1); then
    fail "check-format passed a misformatted file outside git" "$output"
fi
grep -q "src/ui/Misformatted.cpp" <<<"$output" ||
    fail "check-format did not name the misformatted file" "$output"
if grep -q -e Built.cpp -e Vendored.h <<<"$output"; then
    fail "check-format checked a build tree or a package" "$output"
fi

# With nothing to check, it says so rather than passing.
root=$(tree empty)
if output=$("$root/scripts/check-format.sh" 2>&1) || ! grep -q "no C++ files" <<<"$output"; then
    fail "check-format did not say it found no C++ files" "$output"
fi

# A time that is not a positive whole number of seconds is refused before anything is built.
root=$(tree fuzz)
for seconds in abc 0 00 -5 1.5 30x ""; do
    output=$(timeout 10 "$root/scripts/fuzz.sh" "$seconds" 2>&1)
    status=$?
    if [ $status -ne 2 ] || ! grep -q "whole number of seconds" <<<"$output" ||
        [ -e "$root/build-fuzz" ]; then
        fail "fuzz.sh \"$seconds\" was not refused at once (status $status)" "$output"
    fi
done

# A user without sudo is told which script to run as root: the one they ran, install.sh itself or
# the script that called it.
withoutSudo='id() { echo 1000; }; PATH=/nowhere; . "$1/scripts/as-root.sh"; as_root apt-get update'
output=$(env -u QUILLORY_SCRIPT bash -c "$withoutSudo" scripts/install.sh "$source" 2>&1)
grep -q "run scripts/install.sh as root\.$" <<<"$output" ||
    fail "the message without sudo did not name install.sh, the script run" "$output"
output=$(QUILLORY_SCRIPT=scripts/test.sh bash -c "$withoutSudo" scripts/install.sh "$source" 2>&1)
grep -q "^scripts/test.sh: .* run scripts/test.sh as root\.$" <<<"$output" ||
    fail "the message without sudo did not name test.sh, the script run" "$output"

exit $failed
