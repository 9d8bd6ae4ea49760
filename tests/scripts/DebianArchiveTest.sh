#!/usr/bin/env bash
# Which archive tools/debian-archive.sh takes for Debian's from apt's sources, read as apt reads
# them, and how it fails where there is none: DebianArchiveTest.sh <source folder>.
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"
debian_keyring=/usr/share/keyrings/debian-archive-keyring.gpg

# archive_in <apt root> <system release>: "<URI> <file>" of the archive that find_debian_archive
# finds in that root's sources, or the sentence it fails with.
archive_in() {
    APT_CONFIG=$1/apt.conf bash -c '. "$1/tools/debian-archive.sh" &&
        find_debian_archive bookworm "$2" && echo "$archive ${archive_origin#"$3/"}"' \
        _ "$source" "$2" "$1" 2>&1
}
# archive_found <system release> [<file> <content>]...: archive_in a root with those files.
archive_found() {
    local release=$1
    shift
    archive_in "$(apt_root "$@")" "$release"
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
deb [arch=amd64 signed-by=$debian_keyring] file:/srv/mirror/debian bookworm main contrib # a note"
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
archive_case "an install disc listed first" "file:/srv/mirror/debian sources.list.d/debian.sources" \
    bookworm sources.list "deb cdrom:[Debian_12_DVD]/ bookworm main" \
    sources.list.d/debian.sources "$main"
archive_case "a deb822 file with CRLF line ends" \
    "file:/srv/mirror/debian sources.list.d/debian.sources" \
    bookworm sources.list.d/debian.sources "$(printf '%s\r\n' "Types: deb" \
        "URIs: file:/srv/off/debian" "Suites: bookworm" "Components: main" "Enabled: no" "" \
        "Types: deb" "URIs: file:/srv/mirror/debian" "Suites: bookworm" "Components: main" \
        "Signed-By: $debian_keyring")"

# Enabled: as apt's StringToBool reads it: these words in any case and numbers that read 0 turn a
# stanza off; anything else leaves it on.
for enabled in no NO False off Without disable 0 00 -0 0x0 yes 1 2 ""; do
    case ${enabled,,} in
        no | false | off | without | disable | *0) expected=file:/srv/mirror/debian ;;
        *) expected=file:/srv/enabled/debian ;;
    esac
    archive_case "Enabled: $enabled" "$expected sources.list.d/debian.sources" \
        bookworm sources.list.d/debian.sources "Types: deb
URIs: file:/srv/enabled/debian
Suites: bookworm
Components: main
Enabled: $enabled

$main"
done

# The names apt leaves out of its folder are left out, as apt leaves them.
for name in "a vendor.list" "vendör.list" ".hidden.list" "a.list~" "a.list.save" "a.sources.bak" \
    "a.list.dpkg-old" "a.LIST"; do
    archive_case "a file called \"$name\"" "file:/srv/mirror/debian sources.list.d/debian.sources" \
        bookworm "sources.list.d/$name" "deb file:/srv/ignored/debian bookworm main" \
        sources.list.d/debian.sources "$main"
done

# A vendor's entry that offers the release's main is passed over for Debian's, whatever its name
# and form, where another key signs it.
for release in bookworm trixie; do
    debian="Types: deb
URIs: file:/srv/mirror/debian
Suites: $release $release-updates
Components: main
Signed-By: $debian_keyring"
    archive_case "adoptium.list signed by its own key ($release)" \
        "file:/srv/mirror/debian sources.list.d/debian.sources" \
        "$release" sources.list.d/adoptium.list \
        "deb [signed-by=/etc/apt/keyrings/adoptium.asc] file:/srv/adoptium/deb $release main" \
        sources.list.d/debian.sources "$debian"
    archive_case "azure-cli.list signed by its own key ($release)" \
        "file:/srv/mirror/debian sources.list.d/debian.sources" \
        "$release" sources.list.d/azure-cli.list "deb [arch=amd64 \
signed-by=/etc/apt/keyrings/microsoft.gpg] file:/srv/azure-cli/repos $release main" \
        sources.list.d/debian.sources "$debian"
    archive_case "adoptium.sources signed by its own key ($release)" \
        "file:/srv/mirror/debian sources.list.d/debian.sources" \
        "$release" sources.list.d/adoptium.sources "Types: deb
URIs: file:/srv/adoptium/deb
Suites: $release
Components: main
Signed-By: /etc/apt/keyrings/adoptium.asc" sources.list.d/debian.sources "$debian"
done
# An entry that apt knows as Debian's comes before one that nothing tells of; a copy of Debian's
# keys is Debian's keys.
cp "$debian_keyring" "$scratch/copied-debian-keyring.gpg"
archive_case "Debian's keys before nothing" "file:/srv/mirror/debian sources.list.d/debian.sources" \
    bookworm sources.list.d/a-vendor.list "deb file:/srv/vendor/deb bookworm main" \
    sources.list.d/debian.sources "${main}
Signed-By: $scratch/copied-debian-keyring.gpg"

# What the index in apt's lists says of an archive's origin tells a vendor's from Debian's where
# no Signed-By does.
local_archive "$scratch/vendor" Vendor
local_archive "$scratch/debian" Debian
apt=$(apt_root sources.list.d/a-vendor.list "deb file:$scratch/vendor bookworm main" \
    sources.list.d/debian.sources "Types: deb
URIs: file:$scratch/debian
Suites: bookworm
Components: main")
if ! output=$(APT_CONFIG=$apt/apt.conf apt-get -qq -o Acquire::AllowInsecureRepositories=true \
    update 2>&1); then
    fail "apt could not read the test's own archives" "$output"
fi
output=$(archive_in "$apt" bookworm)
[ "$output" = "file:$scratch/debian sources.list.d/debian.sources" ] ||
    fail "Debian's archive, where apt's lists name the origins: not debian.sources" "$output"

# Where apt's sources name no Debian archive, it says where it looked, which entries it passed over
# as another's, and how to name one; the sentence is the script's, which stops there.
output=$(archive_found bookworm sources.list "deb file:/srv/mirror/debian trixie main" \
    sources.list.d/nodesource.sources "Types: deb
URIs: file:/srv/node/node_20.x
Suites: nodistro
Components: main")
grep -q "^install-sources: apt's sources (.*/sources.list and the .list and .sources files in .*/sources.list.d/) name no Debian archive: none of their deb entries offers main of bookworm, or of oldoldstable, oldstable, stable, testing, unstable, sid\. Name .*QUILLORY_DEBIAN_ARCHIVE=<its URI>" <<<"$output" ||
    fail "finding no Debian archive was not told in a sentence" "$output"
output=$(archive_found bookworm sources.list.d/adoptium.list \
    "deb [signed-by=/etc/apt/keyrings/adoptium.asc] file:/srv/adoptium/deb bookworm main")
grep -q "^install-sources: apt's sources .* name no Debian archive: .*, but those of .*/sources.list.d/adoptium.list, which apt knows as another archive's .* QUILLORY_DEBIAN_ARCHIVE=<its URI>" <<<"$output" ||
    fail "a vendor's entry passed over was not named" "$output"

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
    [ "$output" = "install-sources: ${named@Q}, the archive that QUILLORY_DEBIAN_ARCHIVE names, is no URI apt can read: an archive's URI begins with its method (file:, http:, mirror+http: ...) and holds no blank or line break." ] ||
        fail "QUILLORY_DEBIAN_ARCHIVE=${named@Q} was not refused in a sentence" "$output"
done

exit "$failed"
