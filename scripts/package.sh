#!/usr/bin/env bash
# Builds the Debian package, source and binary (quillory_<version>.dsc with its tarball, and
# quillory_<version>_<arch>.deb), with Debian's own tools, from a copy of the checkout in
# build-package/ (or in the folder given) so the checkout stays as it was. It prints the binary
# package's path, alone, on standard output, and what it does on standard error. Runs on Debian
# 12 and 13, as root or as a user with sudo, which it then uses to install the build's
# dependencies (debian/control names them) and for nothing else. DEB_BUILD_OPTIONS=nocheck (or
# the nocheck profile) builds without the unit tests and installs none of what only they need.
set -euo pipefail
export QUILLORY_SCRIPT=${QUILLORY_SCRIPT:-$0}  # the script as-root.sh's message names
cd "$(dirname "$0")/.."
. scripts/as-root.sh
exec 3>&1 1>&2  # standard output is the package's path

case $# in
    0) out=$PWD/build-package ;;
    1) mkdir -p "$1" && out=$(realpath "$1") ;;
    *) echo "usage: $0 [FOLDER]" >&2; exit 2 ;;
esac
source_copy=$out/quillory
rm -rf "$source_copy"
mkdir -p "$source_copy"
# The checkout as it stands, uncommitted changes included, without its build trees.
tar --exclude=./.git --exclude='./build*' --exclude=./e2e/node_modules --exclude=./e2e/artifacts \
    -cf - . | tar -xf - -C "$source_copy"

cd "$source_copy"
read -ra profile_list <<<"${DEB_BUILD_PROFILES:-}"
case " ${DEB_BUILD_OPTIONS:-} " in *" nocheck "*) profile_list+=(nocheck) ;; esac
profiles=$(IFS=,; echo "${profile_list[*]}")  # apt and dpkg take them comma-separated
if ! { command -v dpkg-checkbuilddeps >/dev/null &&
    dpkg-checkbuilddeps ${profiles:+-P"$profiles"} 2>/dev/null; }; then
    # apt-get build-dep marks what it installs as installed by hand, so autoremove would keep it
    # for ever. What it marks anew is marked as installed automatically again: the build's
    # dependencies go with the next `apt-get autoremove`, as the packages it installed for another
    # package would. What the system had marked by hand before stays so.
    manual_before=$(apt-mark showmanual | sort)
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y --no-install-recommends \
        ${profiles:+-P "$profiles"} ./
    mapfile -t newly_manual < <(comm -13 <(echo "$manual_before") <(apt-mark showmanual | sort))
    [ ${#newly_manual[@]} -eq 0 ] || as_root apt-mark auto "${newly_manual[@]}" >/dev/null
fi

# dpkg-buildpackage counts the machine's processors, not those this command may run on.
case " ${DEB_BUILD_OPTIONS:-} " in
    *" parallel="*) ;;
    *) DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$(nproc)" ;;
esac
export DEB_BUILD_OPTIONS DEB_BUILD_PROFILES="${profile_list[*]}"
dpkg-buildpackage --build=full --no-sign
# The binary package's name is the one the build's .changes lists: its version may name the
# release it was built for, beside the changelog's.
version=$(dpkg-parsechangelog --show-field Version)
changes=$out/quillory_${version#*:}_$(dpkg --print-architecture).changes
deb=$(sed -n 's/^ .* \(quillory_[^ ]*\.deb\)$/\1/p' "$changes" | head -n 1)
[ -n "$deb" ] || { echo "$0: $changes lists no quillory package." >&2; exit 1; }
echo "$out/$deb" >&3
