#!/usr/bin/env bash
# Builds the Debian package twice, as scripts/package.sh does, and checks that the two builds gave
# the same binary packages, byte for byte, as Debian's reproducible builds require. The second
# build is made from a copy at another path, in another time zone, locale and umask, and minutes
# later; where the packages differ, diffoscope (where installed) shows how. Prints the first
# package's path on its last line, as scripts/package.sh does.
set -euo pipefail
cd "$(dirname "$0")/.."

fail() {
    echo "check-reproducible: $*" >&2
    exit 1
}

# build [FOLDER]: scripts/package.sh, its output shown as it comes and kept in the log, whose last
# line is the package's path. Teeing to /dev/stderr would open standard error's file anew, cutting a log it is written to.
log=$(mktemp)
other=$(mktemp -d /tmp/quillory-reproducible-XXXXXX)
trap 'rm -rf "$log" "$other"' EXIT
build() {
    scripts/package.sh "$@" | tee "$log"
}

(umask 022 && export TZ=UTC0 LC_ALL=C.UTF-8 && build) || exit
first=$(tail -n 1 "$log")
# A POSIX time zone needs no tzdata: fourteen hours ahead of UTC, so that even the date differs.
(umask 002 && export TZ=QUI-14 LC_ALL=C && build "$other/another/path") || exit
second=$(tail -n 1 "$log")

# Each binary package of the first build (the program and its debug symbols) against the second's.
different=()
for deb in "${first%/*}"/*_"$(dpkg-deb --field "$first" Version | sed 's/^[0-9]*://')"_*.deb; do
    twin=${second%/*}/${deb##*/}
    [ -f "$twin" ] || fail "the second build made no ${deb##*/}."
    cmp -s "$deb" "$twin" || different+=("${deb##*/}")
done
if [ ${#different[@]} -gt 0 ]; then
    for name in "${different[@]}"; do
        if command -v diffoscope >/dev/null; then
            diffoscope "${first%/*}/$name" "${second%/*}/$name" >&2 || true
        fi
    done
    fail "two builds of the same source gave different packages (${different[*]}): the build" \
        "stamps something of its time, place or environment into them."
fi
echo "-- two builds, at other paths, times, time zones, locales and umasks, gave the same packages"
echo "$first"
