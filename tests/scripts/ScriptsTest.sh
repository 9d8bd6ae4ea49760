#!/usr/bin/env bash
# The scripts fail with a sentence when they cannot do their job, and read what the system says
# (os-release, apt's sources) as data: ScriptsTest.sh <source folder>.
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

# install.sh and install-sources.sh read os-release and apt's sources as data. What a test
# names here stands in for the system's own, and nothing from the caller's environment does.
unset QUILLORY_OS_RELEASE QUILLORY_DEBIAN_ARCHIVE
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
os_release_case "a key that ends another" NAME "Debian GNU/Linux" 'PRETTY_NAME="Debian GNU/Linux 12"
NAME="Debian GNU/Linux"' -
os_release_case "comments and blank lines" VERSION_CODENAME trixie "# VERSION_CODENAME=sid

VERSION_CODENAME=trixie" -
os_release_case "command substitution" VERSION_CODENAME "\$(touch $marker)" \
    "VERSION_CODENAME=\$(touch $marker)" -
os_release_case "backticks" PRETTY_NAME "\`touch $marker\` 12" "PRETTY_NAME=\"\`touch $marker\` 12\"" -
os_release_case "/usr/lib where /etc has none" VERSION_CODENAME trixie - "VERSION_CODENAME=trixie"
os_release_case "/etc alone where it is there" VERSION_CODENAME "" "ID=debian" "VERSION_CODENAME=trixie"
os_release_case "neither" VERSION_CODENAME "" - -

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

# apt_root [<file> <content>]...: a scratch apt root that holds those files, for APT_CONFIG to
# name its apt.conf.
apt_root() {
    local root
    root=$(mktemp -d -p "$scratch")
    mkdir -p "$root/sources.list.d" "$root/apt.conf.d"
    printf '%s\n' "Dir::Etc::sourcelist \"$root/sources.list\";" \
        "Dir::Etc::sourceparts \"$root/sources.list.d\";" "Dir::Etc::parts \"$root/apt.conf.d\";" \
        "Dir::Etc::main \"$root/apt.conf\";" >"$root/apt.conf"
    for ((; $# >= 2; )); do
        printf '%s\n' "$2" >"$root/$1"
        shift 2
    done
    echo "$root"
}

# archive_found <system release> [<file> <content>]...: "<URI> <file>" of the archive that
# find_debian_archive finds in apt's sources, or the sentence it fails with.
archive_found() {
    local release=$1 root
    shift
    root=$(apt_root "$@")
    APT_CONFIG=$root/apt.conf bash -c '. "$1/tools/debian-archive.sh" &&
        find_debian_archive bookworm "$2" && echo "$archive ${archive_origin#"$3/"}"' \
        _ "$source" "$release" "$root" 2>&1
}
# archive_case <what> <expected "URI file"> <archive_found's arguments>...
archive_case() {
    local what=$1 expected=$2 output
    shift 2
    output=$(archive_found "$@")
    [ "$output" = "$expected" ] || fail "Debian's archive, $what: not $expected" "$output"
}
main='Types: deb
URIs: file:/srv/mirror/debian
Suites: bookworm bookworm-updates
Components: main'
archive_case "the plain deb822 entry" "file:/srv/mirror/debian sources.list.d/debian.sources" \
    bookworm sources.list.d/debian.sources "$main"
archive_case "a stanza with Enabled: no" "file:/srv/mirror/debian sources.list.d/debian.sources" \
    bookworm sources.list.d/debian.sources "Types: deb
URIs: file:/srv/off/debian
Suites: bookworm
Components: main
Enabled: no

$main"
archive_case "the security suite's archive" \
    "file:/srv/mirror/debian sources.list.d/debian.sources" \
    bookworm sources.list.d/debian.sources "Types: deb
URIs: file:/srv/security/debian-security
Suites: bookworm-security
Components: main

$main"
archive_case "deb-src, and suites without main" \
    "file:/srv/mirror/debian sources.list.d/debian.sources" \
    bookworm sources.list.d/debian.sources "Types: deb-src
URIs: file:/srv/source/debian
Suites: bookworm
Components: main

Types: deb
URIs: file:/srv/contrib/debian
Suites: bookworm
Components: contrib non-free

Types: deb deb-src
URIs: file:/srv/mirror/debian
Suites: bookworm
Components: contrib main"
archive_case "several URIs, lower-case fields, comments and folded fields" \
    "file:/srv/first/debian sources.list.d/debian.sources" \
    bookworm sources.list.d/debian.sources "# Debian's archive: the mirror
types: deb
uris: file:/srv/first/debian file:/srv/second/debian
suites: bookworm
components: contrib
# main as well: on a line of its own
 main
signed-by:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 -----END PGP PUBLIC KEY BLOCK-----"
archive_case "one-line entries with options, deb-src, security and comments" \
    "file:/srv/mirror/debian sources.list" \
    bookworm sources.list "# deb file:/srv/commented/debian bookworm main
deb-src file:/srv/source/debian bookworm main
deb file:/srv/contrib/debian bookworm contrib # main is elsewhere
deb file:/srv/security/debian-security bookworm-security main
deb [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] file:/srv/mirror/debian bookworm main contrib # a note"
archive_case "options set apart by blanks" "file:/srv/mirror/debian sources.list" \
    bookworm sources.list "deb [ arch=amd64 ] file:/srv/mirror/debian bookworm main"
archive_case "the list before the folder's files" "file:/srv/list/debian sources.list" \
    bookworm sources.list "deb file:/srv/list/debian bookworm main" \
    sources.list.d/a.sources "${main/mirror/folder}"
archive_case "the folder's files in the order of their names, whatever their form" \
    "file:/srv/b/debian sources.list.d/b.sources" \
    bookworm sources.list.d/a.list.disabled "deb file:/srv/a/debian bookworm main" \
    sources.list.d/b.sources "${main/mirror/b}" \
    sources.list.d/c.list "deb file:/srv/c/debian bookworm main"
archive_case "a release named before a suite named by its standing" \
    "file:/srv/mirror/debian sources.list.d/debian.sources" \
    bookworm sources.list.d/a-vendor.list "deb file:/srv/vendor/apt stable main" \
    sources.list.d/debian.sources "$main"
archive_case "a suite named by its standing alone" "file:/srv/mirror/debian sources.list" \
    bookworm sources.list "deb file:/srv/mirror/debian stable main"
archive_case "the system's own release" "file:/srv/mirror/debian sources.list" \
    trixie sources.list "deb file:/srv/mirror/debian trixie main"

# Where apt's sources name no Debian archive, it says where it looked and how to name one.
output=$(archive_found bookworm sources.list "deb file:/srv/mirror/debian trixie main" \
    sources.list.d/nodesource.sources "Types: deb
URIs: file:/srv/node/node_20.x
Suites: nodistro
Components: main")
grep -q "^install-sources: apt's sources (.*/sources.list and the .list and .sources files in .*/sources.list.d/) name no Debian archive: .*QUILLORY_DEBIAN_ARCHIVE=<its URI>" <<<"$output" ||
    fail "finding no Debian archive was not told in a sentence" "$output"

# QUILLORY_DEBIAN_ARCHIVE wins over apt's sources, as apt would take it; what cannot be a URI is
# refused, so that nothing can slip a line into the sources written from it.
other='deb file:/srv/other/debian bookworm main'
for named in mirror+file:/srv/mirrors.txt copy:/srv/debian; do
    output=$(QUILLORY_DEBIAN_ARCHIVE=$named archive_found bookworm sources.list "$other")
    [ "$output" = "$named QUILLORY_DEBIAN_ARCHIVE" ] ||
        fail "QUILLORY_DEBIAN_ARCHIVE=$named was not taken as it stands" "$output"
done
for named in "" "file:/srv/mirror/ debian" $'file:/srv/mirror/debian\nEnabled: no' \
    /srv/debian; do
    output=$(QUILLORY_DEBIAN_ARCHIVE=$named archive_found bookworm sources.list "$other")
    [ "$output" = "install-sources: ${named@Q}, the archive that QUILLORY_DEBIAN_ARCHIVE names, is no URI apt can read: one begins with its method (file:, http:, mirror+http: ...) and holds no blank or line break." ] ||
        fail "QUILLORY_DEBIAN_ARCHIVE=${named@Q} was not refused in a sentence" "$output"
done

# A tree with install-sources.sh and what it reads.
sources_tree() {
    local root
    root=$(tree "$1")
    mkdir -p "$root/tools"
    cp "$source"/tools/{install-sources.sh,debian-archive.sh,source-editions.txt} "$root/tools/"
    echo "$root"
}
# An archive apt cannot read, so that nothing here reaches the network.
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

exit $failed
