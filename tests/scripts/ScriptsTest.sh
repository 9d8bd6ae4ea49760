#!/usr/bin/env bash
# The scripts fail with a sentence when they cannot do their job, and read what the system says
# (os-release) as data: ScriptsTest.sh <source folder>.
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"

# A C++ file that breaks the format rules.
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

# install.sh and install-sources.sh read os-release as data.
marker=$scratch/ran

# os_release_case <what> <key> <expected value> <etc os-release> <lib os-release>: "-" for a file
# that is not there. A command in the file must never run.
os_release_case() {
    local what=$1 key=$2 expected=$3 folder output
    folder=$(mktemp -d -p "$scratch")
    [ "$4" = - ] || printf '%s\n' "$4" >"$folder/etc"
    [ "$5" = - ] || printf '%s\n' "$5" >"$folder/lib"
    output=$(QUILLORY_OS_RELEASE="$folder/etc:$folder/lib" bash -c \
        '. "$1/scripts/os-release.sh" && os_release_value "$2"' _ "$source" "$key" 2>&1)
    [ "$output" = "$expected" ] || fail "os-release, $what: $key is not \"$expected\"" "$output"
    [ ! -e "$marker" ] || fail "os-release, $what: a command in the file ran" "$output"
    rm -f "$marker"
}
os_release_case "unquoted" VERSION_CODENAME bookworm "ID=debian
VERSION_CODENAME=bookworm" -
os_release_case "double quotes and their escapes" PRETTY_NAME 'Debian "12" $HOME \ `uname`' \
    'PRETTY_NAME="Debian \"12\" \$HOME \\ \`uname\`"' -
os_release_case "single quotes" VERSION_CODENAME '$(uname)' "VERSION_CODENAME='\$(uname)'" -
os_release_case "a key that ends another" NAME "Debian GNU/Linux" 'NAME="Debian GNU/Linux"
PRETTY_NAME="Debian GNU/Linux 12"' -
os_release_case "comments and blank lines" VERSION_CODENAME trixie "VERSION_CODENAME=trixie
# VERSION_CODENAME=sid

 #VERSION_CODENAME=sid" -
os_release_case "command substitution" VERSION_CODENAME "\$(touch $marker)" \
    "VERSION_CODENAME=\$(touch $marker)" -
os_release_case "backticks" PRETTY_NAME "\`touch $marker\` 12" "PRETTY_NAME=\"\`touch $marker\` 12\"" -
os_release_case "/usr/lib where /etc has none" VERSION_CODENAME trixie - "VERSION_CODENAME=trixie"
os_release_case "/etc alone where it is there" VERSION_CODENAME "" "ID=debian" "VERSION_CODENAME=trixie"
os_release_case "neither" VERSION_CODENAME "" - -

# A value is what the shell makes of its assignment, so the shell itself says what each should be.
for assignments in $'VALUE=first\nVALUE="second"\nVALUE=last' $'VALUE=a\\\\b\\ c\\d' \
    $'VALUE=\'a\\b\\\\c\'' $'VALUE="a\\b\\\\c\\$d\\"e"' $'VALUE=trailing \t ' \
    $'VALUE="quoted"  \t' 'VALUE=a#b' 'VALUE="a # b"' 'VALUE=' $' \tVALUE=indented'; do
    printf '%s\n' "$assignments" >"$scratch/plain-os-release"
    expected=$(. "$scratch/plain-os-release" && printf '%s' "${VALUE-}")
    output=$(QUILLORY_OS_RELEASE=$scratch/plain-os-release bash -c \
        '. "$1/scripts/os-release.sh" && os_release_value VALUE' _ "$source" 2>&1)
    [ "$output" = "$expected" ] ||
        fail "os-release: VALUE is not \"$expected\", as the shell reads ${assignments@Q}" "$output"
done

# install.sh names the system as its os-release does, and runs nothing from it. Should it come to
# install anyway, apt-get and sudo here fail rather than change the machine.
root=$(tree install)
mkdir -p "$scratch/bin"
for command in apt-get sudo; do
    printf '#!/bin/sh\necho "%s ran" >&2\nexit 1\n' "$command" >"$scratch/bin/$command"
    chmod +x "$scratch/bin/$command"
done
printf '%s\n' "PRETTY_NAME=\"Not Debian \`touch $marker\`\"" "VERSION_CODENAME=\$(touch $marker)" \
    >"$scratch/hostile-os-release"
output=$(QUILLORY_OS_RELEASE=$scratch/hostile-os-release PATH=$scratch/bin:$PATH \
    "$root/scripts/install.sh" 2>&1)
[ "$output" = "install: Quillory installs what it needs on Debian 12 (bookworm) and Debian 13 (trixie), and this system is Not Debian \`touch $marker\`, so it cannot tell which packages to install." ] ||
    fail "install.sh did not name the system as its os-release does" "$output"
[ ! -e "$marker" ] || fail "install.sh ran a command from os-release" "$output"

# The benchmark command's judge: a case whose median_us is above its goal_us, or that has a goal
# and no median, misses it and fails the command; one at its goal meets it; one without a goal is
# shown and not judged, and a skipped one says why.
judge() {
    printf '{"benchmarks": [%s]}\n' "$1" >"$scratch/bench.json"
    python3 "$source/scripts/bench-judge.py" "$scratch/bench.json" 2>&1
}
output=$(judge '{"name": "Met", "iterations": 9, "real_time": 1, "time_unit": "us",
    "median_us": 10, "floor_us": 4, "goal_us": 10},
    {"name": "Unjudged", "iterations": 1, "real_time": 2.5, "time_unit": "ms", "events_per_s": 600},
    {"name": "Skipped", "error_occurred": true, "error_message": "it needs root"}') ||
    fail "the benchmarks' judge failed a run whose goals were met" "$output"
[ "$output" = "  Met: median 10.0 µs, floor 4.0 µs, goal 10.0 µs: met
  Unjudged: 2.5 ms, no goal (events_per_s 600)
  Skipped: skipped: it needs root" ] || fail "the benchmarks' judge did not show each case" "$output"
for missing in '"median_us": 10.1, "floor_us": 4, "goal_us": 10' '"floor_us": 4, "goal_us": 10'; do
    if output=$(judge "{\"name\": \"Missed\", \"real_time\": 1, \"time_unit\": \"us\", $missing}") ||
        ! grep -q "^  Missed: .*goal 10.0 µs: MISSED" <<<"$output"; then
        fail "the benchmarks' judge did not fail a missed goal ($missing)" "$output"
    fi
done

exit "$failed"
