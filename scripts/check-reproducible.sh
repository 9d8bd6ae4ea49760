#!/usr/bin/env bash
# Builds the Debian package twice, as scripts/package.sh does, and checks that the two builds gave
# the same binary packages, byte for byte, as Debian's reproducible builds require. The second
# build is made from a copy at another path, in another time zone, locale and umask, minutes
# later, and without running the unit tests; where the packages differ, diffoscope (where
# installed) shows how. Prints the first package's path on standard output, as
# scripts/package.sh does.
set -euo pipefail
cd "$(dirname "$0")/.."

fail() {
    echo "check-reproducible: $*" >&2
    exit 1
}

other=$(mktemp -d /tmp/quillory-reproducible-XXXXXX)
trap 'rm -rf "$other"' EXIT
# shellcheck disable=SC2030,SC2031  # each build's environment is its own
first=$(umask 022 && export TZ=UTC0 LC_ALL=C.UTF-8 && scripts/package.sh)
# A POSIX time zone needs no tzdata: fourteen hours ahead of UTC, so that even the date differs.
# shellcheck disable=SC2030,SC2031
# Built without its unit tests, which must leave nothing in the package, and which the first
# build ran.
second=$(umask 002 && export TZ=QUI-14 LC_ALL=C DEB_BUILD_OPTIONS=nocheck &&
    scripts/package.sh "$other/another/path")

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
echo "-- two builds, at other paths, times, time zones, locales and umasks, gave the same" \
    "packages" >&2
echo "$first"
