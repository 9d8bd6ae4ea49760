# shellcheck shell=bash
# What the script tests share: sourced by each, which runs as `<test>.sh <source folder>` and ends
# with `exit $failed`. Each script runs on a small tree of its own in a scratch folder outside any
# git work tree, as in a source archive; nothing from the caller's environment or apt stands in for
# what a test names.
set -uo pipefail
source=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0 # the test's status, which fail sets
unset QUILLORY_OS_RELEASE QUILLORY_DEBIAN_ARCHIVE APT_CONFIG

# fail <what went wrong> <the output it is about>
fail() {
    echo "FAILED: $1" >&2
    printf '%s\n' "$2" | sed 's/^/    /' >&2
    # shellcheck disable=SC2034 # each test's last line exits with it
    failed=1
}

# A tree with the scripts and the format rules.
tree() {
    local root=$scratch/$1
    mkdir -p "$root/scripts"
    cp "$source"/scripts/*.sh "$root/scripts/"
    cp "$source/.clang-format" "$root/"
    echo "$root"
}

# apt_root [<file> <content>]...: a scratch apt root that holds those files, for APT_CONFIG to
# name its apt.conf; its lists, cache and state are its own.
apt_root() {
    local root
    root=$(mktemp -d -p "$scratch")
    mkdir -p "$root/sources.list.d" "$root/apt.conf.d" "$root/lists/partial" "$root/cache"
    printf '%s\n' "Dir::Etc::sourcelist \"$root/sources.list\";" \
        "Dir::Etc::sourceparts \"$root/sources.list.d\";" "Dir::Etc::parts \"$root/apt.conf.d\";" \
        "Dir::Etc::main \"$root/apt.conf\";" "Dir::State::lists \"$root/lists\";" \
        "Dir::Cache \"$root/cache\";" "Dir::State::status \"/dev/null\";" \
        "APT::Sandbox::User \"$(id -un)\";" >"$root/apt.conf"
    for ((; $# >= 2; )); do
        mkdir -p "$(dirname "$root/$1")"
        printf '%s\n' "$2" >"$root/$1"
        shift 2
    done
    echo "$root"
}

# local_archive <folder> <origin> [<.deb>]...: an archive in the folder, as apt reads it from a
# file: URI, whose bookworm main holds those packages and whose Release names that origin. It is
# not signed: a test that needs it signed signs its Release (InstallSourcesTest.sh does, with gpg).
local_archive() {
    local folder=$1 origin=$2 deb index
    index=main/binary-$(dpkg --print-architecture)/Packages
    shift 2
    mkdir -p "$folder/pool" "$folder/dists/bookworm/${index%/*}"
    for deb in "$@"; do
        cp "$deb" "$folder/pool/"
        dpkg-deb --field "$deb"
        printf '%s\n' "Filename: pool/${deb##*/}" "Size: $(stat -c %s "$deb")" \
            "SHA256: $(sha256sum <"$deb" | cut -d' ' -f1)" ""
    done >"$folder/dists/bookworm/$index"
    printf '%s\n' "Origin: $origin" "Suite: bookworm" "Codename: bookworm" "Components: main" \
        "Architectures: $(dpkg --print-architecture)" "Date: $(date -uR)" "SHA256:" \
        " $(sha256sum <"$folder/dists/bookworm/$index" | cut -d' ' -f1) $(stat -c %s \
            "$folder/dists/bookworm/$index") $index" >"$folder/dists/bookworm/Release"
}
