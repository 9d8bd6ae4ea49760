#!/usr/bin/env bash
# tools/install-sources.sh takes only the editions listed, by their SHA-256, from Debian's archive
# as apt's sources name it, and fails with a sentence where it cannot: InstallSourcesTest.sh
# <source folder>. Its archives are file: trees of the test's own, signed by a key made for it, so
# nothing here reaches the network.
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"
export GNUPGHOME=$scratch/gnupg
mkdir -m 700 "$GNUPGHOME"
trap 'gpgconf --kill gpg-agent 2>/dev/null; rm -rf "$scratch"' EXIT

# A tree with install-sources.sh and what it reads.
sources_tree() {
    local root
    root=$(tree "$1")
    mkdir -p "$root/tools"
    cp "$source"/tools/{install-sources.sh,debian-archive.sh,source-editions.txt} "$root/tools/"
    echo "$root"
}
# An archive apt cannot read.
unreadable=file:$scratch/no-archive

# A line of the editions list that is not an edition is named before anything is fetched.
root=$(sources_tree editions)
sum=0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef
while IFS='|' read -r what line expected; do
    rm -rf "$root/build-sources"
    printf '%s\n' "# package version SHA-256" "kanjidic 2022.08.23 $sum" "$line" \
        >"$root/tools/source-editions.txt"
    output=$(QUILLORY_DEBIAN_ARCHIVE=$unreadable "$root/tools/install-sources.sh" 2>&1)
    [[ $output == "install-sources: line 3 of tools/source-editions.txt is wrong: $expected"* ]] ||
        fail "the editions list with $what was not refused as it should be" "$output"
    [ ! -e "$root/build-sources" ] || fail "the editions list with $what was fetched from" "$output"
done <<EOF
an upper-case SHA-256|edict 2021.02.03-1 ${sum^^}|"${sum^^}" is not a SHA-256
a cut SHA-256|edict 2021.02.03-1 ${sum:1}|"${sum:1}" is not a SHA-256
a comment after the SHA-256|edict 2021.02.03-1 $sum # Debian 12|"# Debian 12" follows the SHA-256
a missing field|edict $sum|it holds 2 of the three fields
a field too many|edict 2021.02.03-1 $sum $sum|"$sum" follows the SHA-256
a package name that is none|Edict 2021.02.03-1 $sum|"Edict" is not a Debian package name
a version that is none|edict v2 $sum|"v2" is not a Debian version
EOF
printf '# nothing but comments\n' >"$root/tools/source-editions.txt"
output=$(QUILLORY_DEBIAN_ARCHIVE=$unreadable "$root/tools/install-sources.sh" 2>&1)
grep -q "^install-sources: tools/source-editions.txt lists no edition" <<<"$output" ||
    fail "an editions list without an edition was not refused" "$output"

# A failure to fetch names the archive read and where it was named: QUILLORY_DEBIAN_ARCHIVE, or
# the file of apt's sources, whose entry for the system's own release serves. The editions list
# itself passes.
root=$(sources_tree fetch)
output=$(QUILLORY_DEBIAN_ARCHIVE=$unreadable "$root/tools/install-sources.sh" 2>&1)
grep -qF "install-sources: cannot read the package index of bookworm main from $unreadable, the archive that QUILLORY_DEBIAN_ARCHIVE names (apt says why above)" <<<"$output" ||
    fail "a failure to fetch did not name the archive that QUILLORY_DEBIAN_ARCHIVE names" "$output"
apt=$(apt_root sources.list.d/debian.sources "Types: deb
URIs: $unreadable
Suites: trixie
Components: main")
echo VERSION_CODENAME=trixie >"$scratch/trixie-os-release"
output=$(APT_CONFIG=$apt/apt.conf QUILLORY_OS_RELEASE=$scratch/trixie-os-release \
    "$root/tools/install-sources.sh" 2>&1)
grep -qF "install-sources: cannot read the package index of bookworm main from $unreadable, the archive that $apt/sources.list.d/debian.sources names (apt says why above)" <<<"$output" ||
    fail "a failure to fetch did not name the archive that apt's sources name" "$output"

# Where apt's sources name no Debian archive, the script stops at that sentence.
apt=$(apt_root sources.list "deb $unreadable trixie main")
output=$(APT_CONFIG=$apt/apt.conf QUILLORY_OS_RELEASE=/nowhere "$root/tools/install-sources.sh" 2>&1)
status=$?
if [ $status -ne 1 ] || [ "$(wc -l <<<"$output")" -ne 1 ] ||
    [[ $output != "install-sources: apt's sources ("*") name no Debian archive: "* ]]; then
    fail "install-sources did not stop at the sentence that apt's sources name no Debian archive (status $status)" "$output"
fi

# The archives the editions come from. Debian's keys cannot sign one here, so the script's own
# copy of the tree trusts a key made for the test in their stead, and nothing else changes.
output=$(gpg --batch --quiet --passphrase '' --quick-gen-key 'Quillory test archive' ed25519 sign \
    never 2>&1 && gpg --export >"$scratch/test-keyring.gpg") ||
    fail "gpg made no key to sign the test's archives with" "$output"
# edition <folder> <what its file says>: a .deb of the package "edition" 1.0 holding that word.
edition() {
    mkdir -p "$1/DEBIAN" "$1/usr/share/edition"
    printf '%s\n' "Package: edition" "Version: 1.0" "Architecture: all" \
        "Maintainer: Quillory <quillory@localhost>" "Description: an edition to fetch" \
        >"$1/DEBIAN/control"
    echo "$2" >"$1/usr/share/edition/file"
    dpkg-deb --root-owner-group --build "$1" "$1.deb" >/dev/null
}
edition "$scratch/listed" listed
edition "$scratch/other" other
listed_sum=$(sha256sum <"$scratch/listed.deb" | cut -d' ' -f1)
other_sum=$(sha256sum <"$scratch/other.deb" | cut -d' ' -f1)
for archive in debian:listed tampered:other; do
    local_archive "$scratch/${archive%:*}" Debian "$scratch/${archive#*:}.deb"
    gpg --batch --quiet --clearsign -o "$scratch/${archive%:*}/dists/bookworm/InRelease" \
        "$scratch/${archive%:*}/dists/bookworm/Release"
done
root=$(sources_tree archive)
keyring_line='^debian_keyring=/usr/share/keyrings/debian-archive-keyring.gpg$'
grep -q "$keyring_line" "$root/tools/debian-archive.sh" ||
    fail "debian-archive.sh names Debian's keys elsewhere than the test trusts a key in their stead" ""
sed -i "s|$keyring_line|debian_keyring=$scratch/test-keyring.gpg|" "$root/tools/debian-archive.sh"
echo "edition 1.0 $listed_sum" >"$root/tools/source-editions.txt"
# fetched <archive URI> [<kept .deb>]: install-sources's output from that archive, with that .deb
# kept from before.
fetched() {
    rm -rf "$root/build-sources"
    if [ -n "${2:-}" ]; then
        mkdir -p "$root/build-sources/debs"
        cp "$2" "$root/build-sources/debs/edition.deb"
    fi
    QUILLORY_DEBIAN_ARCHIVE=$1 "$root/tools/install-sources.sh" 2>&1
}
# holds <what> <output>: fails unless the edition listed is what is kept and unpacked.
holds() {
    local deb=$root/build-sources/debs/edition.deb file=$root/build-sources/files/usr/share/edition/file
    if ! [ -f "$deb" ] || [ "$(sha256sum <"$deb" | cut -d' ' -f1)" != "$listed_sum" ] ||
        ! [ -f "$file" ] || [ "$(cat "$file")" != listed ]; then
        fail "$1: the edition listed is not what is kept and unpacked" "$2"
    fi
}

output=$(fetched "file:$scratch/debian") || fail "the edition listed was not fetched" "$output"
holds "fetched" "$output"

output=$(fetched "file:$scratch/tampered") &&
    fail "a .deb with another SHA-256 than the one listed was taken" "$output"
grep -qF "install-sources: the edition 1.0 fetched from file:$scratch/tampered, the archive that QUILLORY_DEBIAN_ARCHIVE names, has the SHA-256 $other_sum, not the $listed_sum that tools/source-editions.txt lists" <<<"$output" ||
    fail "a .deb with another SHA-256 was not refused in a sentence" "$output"
if [ -e "$root/build-sources/debs/edition.deb" ] || [ -e "$root/build-sources/files" ]; then
    fail "a .deb with another SHA-256 was kept or unpacked" "$output"
fi

output=$(fetched "file:$scratch/debian" "$scratch/other.deb") ||
    fail "a kept .deb with another SHA-256 was not fetched anew" "$output"
holds "a kept .deb with another SHA-256" "$output"

output=$(fetched "$unreadable" "$scratch/listed.deb") ||
    fail "a kept .deb with the SHA-256 listed was fetched again" "$output"
holds "a kept .deb with the SHA-256 listed" "$output"

# An archive named one folder off is told what to name: the folder that holds dists/.
output=$(fetched "file:$scratch/debian/dists/bookworm") &&
    fail "an archive named one folder off was read" "$output"
grep -qF "names another archive to fetch them from: the URI of the folder that holds dists/" \
    <<<"$output" || fail "an archive named one folder off was not told what to name" "$output"

# A vendor's list, whose name sorts first and which offers bookworm main under its own key, is
# passed over for Debian's archive, in a deb822 file with CRLF line ends or not.
debian="Types: deb
URIs: file:$scratch/debian
Suites: bookworm
Components: main
Signed-By: $scratch/test-keyring.gpg"
for ends in LF CRLF; do
    [ $ends = LF ] || debian=${debian//$'\n'/$'\r\n'}
    apt=$(apt_root sources.list.d/adoptium.list \
        "deb [signed-by=/etc/apt/keyrings/adoptium.asc] file:$scratch/tampered bookworm main" \
        sources.list.d/debian.sources "$debian")
    rm -rf "$root/build-sources"
    output=$(APT_CONFIG=$apt/apt.conf "$root/tools/install-sources.sh" 2>&1) ||
        fail "the edition was not fetched from Debian's archive beside a vendor's ($ends)" "$output"
    holds "beside a vendor's archive ($ends)" "$output"
done

exit "$failed"
