#!/usr/bin/env bash
# Builds the Debian package quillory_<version>_<arch>.deb with Debian's own tools, from a copy of
# the checkout in build-package/ so the checkout stays as it was, and prints the package's path on
# its last line. Runs on Debian 12 and 13, as root or as a user with sudo, which it then uses to
# install the build's dependencies (debian/control names them) and for nothing else.
set -euo pipefail
export QUILLORY_SCRIPT=${QUILLORY_SCRIPT:-$0}  # the script as-root.sh's message names
cd "$(dirname "$0")/.."
. scripts/as-root.sh

out=$PWD/build-package
source_copy=$out/quillory
rm -rf "$source_copy"
mkdir -p "$source_copy"
# The checkout as it stands, uncommitted changes included, without its build trees.
tar --exclude=./.git --exclude='./build*' --exclude=./e2e/node_modules --exclude=./e2e/artifacts \
    -cf - . | tar -xf - -C "$source_copy"

cd "$source_copy"
if ! { command -v dpkg-checkbuilddeps >/dev/null && dpkg-checkbuilddeps 2>/dev/null; }; then
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y --no-install-recommends ./
fi

dpkg-buildpackage --build=binary --no-sign
version=$(dpkg-parsechangelog --show-field Version)
echo "$out/quillory_${version}_$(dpkg --print-architecture).deb"
