#!/usr/bin/env bash
# Puts what the importer reads into build-sources/: the very editions of Debian's kanjidic and
# edict that the dictionary content is made from, and of the wamerican and wbritish word lists its
# word check spells the English against, as tools/source-editions.txt lists them (Debian 12's).
# Each is fetched by its version from Debian's archive as this system's apt sources name it (or
# as QUILLORY_DEBIAN_ARCHIVE does: see tools/debian-archive.sh) with apt, through a configuration
# and state of this folder's own (build-sources/apt/, so no root is needed), taken only when its
# .deb has the SHA-256 listed, kept in build-sources/debs/ (a checked .deb is not fetched again)
# and unpacked into build-sources/files/. Where an edition cannot be had it fails, saying which
# and why.
# Installs python3, which the importer runs on, where it is missing. Only the importer reads these
# (tools/check-regenerate.sh runs this script); building and running Quillory does not need them.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/as-root.sh
. scripts/os-release.sh
. tools/debian-archive.sh

suite=bookworm
editions=tools/source-editions.txt
folder=$PWD/build-sources
apt_dir=$folder/apt

fail() {
    echo "install-sources: $*" >&2
    exit 1
}

# What is wrong with a line of the list, split into its fields; nothing where it is an edition.
edition_line_fault() {
    if [ $# -lt 3 ]; then
        echo "it holds $# of the three fields a line holds: a package, its version and the SHA-256 of its .deb."
    elif [ $# -gt 3 ]; then
        echo "\"${*:4}\" follows the SHA-256, and nothing may (a comment takes a line of its own)."
    elif ! [[ $1 =~ ^[a-z0-9][a-z0-9+.-]+$ ]]; then
        echo "\"$1\" is not a Debian package name."
    elif ! [[ $2 =~ ^[0-9][A-Za-z0-9.+~:-]*$ ]]; then
        echo "\"$2\" is not a Debian version."
    elif ! [[ $3 =~ ^[0-9a-f]{64}$ ]]; then
        echo "\"$3\" is not a SHA-256 as the list writes them, 64 digits of 0-9 and a-f."
    fi
}

# The list is checked whole before anything is fetched, so a fault of its own is never blamed on
# what the archive sends.
packages=() versions=() checksums=()
line_number=0
while IFS= read -r line || [ -n "$line" ]; do
    line_number=$((line_number + 1))
    read -ra fields <<<"$line"
    case ${fields[0]:-} in "" | "#"*) continue ;; esac
    fault=$(edition_line_fault "${fields[@]}")
    [ -z "$fault" ] || fail "line $line_number of $editions is wrong: $fault"
    packages+=("${fields[0]}") versions+=("${fields[1]}") checksums+=("${fields[2]}")
done <"$editions"
[ ${#packages[@]} -gt 0 ] || fail "$editions lists no edition, so there is nothing to fetch."

sha256() { sha256sum <"$1" | cut -d' ' -f1; }

# Whether the .deb is there and is edition i of the list.
holds_edition() {
    [ -f "$1" ] && [ "$(sha256 "$1")" = "${checksums[$2]}" ] &&
        [ "$(dpkg-deb --show --showformat '${Version}' "$1")" = "${versions[$2]}" ]
}

# Of the system's sources only the archive's URI is taken, and its pins and installed packages are
# not read: only the suite named here is, into lists of this folder's own.
write_apt_config() {
    mkdir -p "$apt_dir"/{lists/partial,cache/archives/partial,parts,download}
    [ -f "$debian_keyring" ] || fail "apt needs Debian's archive keys ($debian_keyring, the package debian-archive-keyring) to trust what it fetches; they are missing."
    cat >"$apt_dir/debian.sources" <<EOF
Types: deb
URIs: $archive
Suites: $suite
Components: main
Signed-By: $debian_keyring
EOF
    cat >"$apt_dir/apt.conf" <<EOF
Dir::State "$apt_dir";
Dir::State::lists "lists";
Dir::State::status "/dev/null";
Dir::Cache "$apt_dir/cache";
Dir::Etc::sourcelist "$apt_dir/debian.sources";
Dir::Etc::sourceparts "$apt_dir/parts";
Dir::Etc::preferences "/dev/null";
Dir::Etc::preferencesparts "$apt_dir/parts";
Acquire::Languages "none";
APT::Update::Error-Mode "any";
APT::Sandbox::User "$(id -un)";
EOF
}

private_apt() {
    local command=$1
    shift
    "$command" -c "$apt_dir/apt.conf" -qq "$@"
}

fetch() {
    find_debian_archive "$suite" "$(os_release_value VERSION_CODENAME)" || exit 1
    local from="$archive, the archive that $archive_origin names"
    write_apt_config
    private_apt apt-get update ||
        fail "cannot read the package index of $suite main from $from (apt says why above), so the editions that $editions lists cannot be fetched. QUILLORY_DEBIAN_ARCHIVE=<URI> names another archive to fetch them from: the URI of the folder that holds dists/, as file:/srv/debian names the archive whose index of $suite is file:/srv/debian/dists/$suite/InRelease."
    local i wanted=() offered
    for i in "$@"; do
        offered=$(private_apt apt-cache madison "${packages[i]}" | awk -F' [|] ' '{print $2}' | paste -sd' ')
        if ! [[ " $offered " == *" ${versions[i]} "* ]]; then
            fail "$suite main at $from, does not hold ${packages[i]} ${versions[i]}, the edition that the dictionary content is made from (it holds ${offered:-no edition of ${packages[i]}})."
        fi
        wanted+=("${packages[i]}=${versions[i]}")
    done
    rm -f "$apt_dir/download/"*.deb
    (cd "$apt_dir/download" && private_apt apt-get download "${wanted[@]}") ||
        fail "cannot download ${wanted[*]} from $from (apt says why above)."
    mkdir -p "$folder/debs"
    local deb got
    for i in "$@"; do
        deb=$(echo "$apt_dir/download/${packages[i]}_"*.deb)
        got=$(sha256 "$deb")
        [ "$got" = "${checksums[i]}" ] ||
            fail "the ${packages[i]} ${versions[i]} fetched from $from, has the SHA-256 $got, not the ${checksums[i]} that $editions lists, so it is not the edition the dictionary content was made from."
        mv "$deb" "$folder/debs/${packages[i]}.deb"
    done
}

missing=()
for i in "${!packages[@]}"; do
    holds_edition "$folder/debs/${packages[i]}.deb" "$i" || missing+=("$i")
done
[ ${#missing[@]} -eq 0 ] || fetch "${missing[@]}"

rm -rf "$folder/files"
unpacked=""
for i in "${!packages[@]}"; do
    dpkg-deb -x "$folder/debs/${packages[i]}.deb" "$folder/files"
    unpacked+="${unpacked:+, }${packages[i]} ${versions[i]}"
done

# Last, so that root is asked for nothing where the editions cannot be had.
if ! command -v python3 >/dev/null; then
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends python3
fi
echo "install-sources: $unpacked, each checked by its SHA-256, are unpacked in build-sources/files/"
