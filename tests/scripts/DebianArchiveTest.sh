#!/usr/bin/env bash
# Which archive tools/debian-archive.sh takes for Debian's from apt's sources, read as apt reads
# them, and how it fails where there is none: DebianArchiveTest.sh <source folder>.
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"
debian_keyring=/usr/share/keyrings/debian-archive-keyring.gpg

# archive_in <apt root> <system release>: "<URI> <file>" of the archive that find_debian_archive
# finds in that root's sources, or the sentence it fails with; one that is still looking after 60 s
# is stopped, and says so.
archive_in() {
    local output status=0
    # shellcheck disable=SC2016 # the shell it starts expands them
    output=$(APT_CONFIG=$1/apt.conf timeout 60 bash -c '. "$1/tools/debian-archive.sh" &&
        find_debian_archive bookworm "$2" && echo "$archive ${archive_origin#"$3/"}"' \
        _ "$source" "$2" "$1" 2>&1) || status=$?
    [ "$status" -ne 124 ] || output="$output(still looking for the archive after 60 s)"
    printf '%s\n' "$output"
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
# An entry whose Signed-By names Debian's keyring among others may be signed by another's key: it
# is another's, in either form.
archive_case "a vendor's one-line entry signed by Debian's keys or its own" \
    "file:/srv/mirror/debian sources.list.d/debian.sources" \
    bookworm sources.list.d/a-vendor.list "deb [signed-by=$debian_keyring,/etc/apt/keyrings/vendor.gpg] \
file:/srv/vendor/deb bookworm main" sources.list.d/debian.sources "$main"
archive_case "a vendor's deb822 entry signed by Debian's keys or its own" \
    "file:/srv/mirror/debian sources.list.d/debian.sources" \
    bookworm sources.list.d/a-vendor.sources "Types: deb
URIs: file:/srv/vendor/deb
Suites: bookworm
Components: main
Signed-By: $debian_keyring
 /etc/apt/keyrings/vendor.gpg" sources.list.d/debian.sources "$main"

# Debian 13's debian-archive-keyring names its keyrings .pgp: the keyring it installs, and a copy
# of it elsewhere, are Debian's keys. Its list of files is the test's own, naming keys that copy
# no keyring of this machine's.
trixie_keyring=$scratch/trixie-keyrings/debian-archive-keyring.pgp
mkdir -p "${trixie_keyring%/*}" "$scratch/trixie-bin"
echo "Debian 13's archive keys" >"$trixie_keyring"
cp "$trixie_keyring" "$scratch/copied-trixie-keyring.pgp"
printf '%s\n' '#!/bin/sh' "# debian-archive-keyring's files, as dpkg-query -L lists them on Debian 13" \
    "printf '%s\\n' /. /usr/share/keyrings '$trixie_keyring'" >"$scratch/trixie-bin/dpkg-query"
chmod +x "$scratch/trixie-bin/dpkg-query"
for keyring in "$trixie_keyring" "$scratch/copied-trixie-keyring.pgp"; do
    output=$(PATH=$scratch/trixie-bin:$PATH archive_found trixie sources.list.d/debian.sources \
        "Types: deb
URIs: file:/srv/mirror/debian
Suites: trixie
Components: main
Signed-By: $keyring")
    [ "$output" = "file:/srv/mirror/debian sources.list.d/debian.sources" ] ||
        fail "Debian 13's keyring ${keyring##*/} was not taken for Debian's keys" "$output"
done

# A Signed-By that names a FIFO is no copy of Debian's keys, and is not waited on.
mkfifo "$scratch/keyring-fifo"
archive_case "a vendor's Signed-By that names a FIFO" \
    "file:/srv/mirror/debian sources.list.d/debian.sources" \
    bookworm sources.list.d/a-vendor.list "deb [signed-by=$scratch/keyring-fifo] \
file:/srv/vendor/deb bookworm main" sources.list.d/debian.sources "$main"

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

# What apt's lists say of an archive's origin counts before its Signed-By: a mirror of Debian's
# archive that a company signs with a key of its own is Debian's, and a vendor's archive is the
# vendor's whatever keys its entry names.
echo "a company's key" >"$scratch/company.gpg"
local_archive "$scratch/company-mirror" Debian
apt=$(apt_root sources.list.d/a-vendor.list \
    "deb [signed-by=$debian_keyring] file:$scratch/vendor bookworm main" \
    sources.list.d/company.list \
    "deb [signed-by=$scratch/company.gpg] file:$scratch/company-mirror bookworm main")
if ! output=$(APT_CONFIG=$apt/apt.conf apt-get -qq -o Acquire::AllowInsecureRepositories=true \
    update 2>&1); then
    fail "apt could not read the test's own archives" "$output"
fi
output=$(archive_in "$apt" bookworm)
[ "$output" = "file:$scratch/company-mirror sources.list.d/company.list" ] ||
    fail "Debian's archive, where apt's lists and Signed-By disagree: not company.list" "$output"

# An entry's origin is the one apt's lists give its own URI and suite: written with a closing
# slash, and beside a suite whose name begins with its own in the same archive.
local_archive "$scratch/mixed" Vendor
mv "$scratch/mixed/dists/bookworm" "$scratch/mixed/dists/bookworm-vendor"
sed -i 's/^\(Suite\|Codename\): bookworm$/\1: bookworm-vendor/' \
    "$scratch/mixed/dists/bookworm-vendor/Release"
local_archive "$scratch/mixed" Debian
apt=$(apt_root sources.list.d/a-vendor.list "deb file:$scratch/vendor/ bookworm main" \
    sources.list.d/b-mixed.list "deb file:$scratch/mixed bookworm-vendor main
deb file:$scratch/mixed/ bookworm main")
if ! output=$(APT_CONFIG=$apt/apt.conf apt-get -qq -o Acquire::AllowInsecureRepositories=true \
    update 2>&1); then
    fail "apt could not read the test's own archives" "$output"
fi
output=$(archive_in "$apt" bookworm)
[ "$output" = "file:$scratch/mixed/ sources.list.d/b-mixed.list" ] ||
    fail "Debian's archive, by the origin of its own URI and suite: not b-mixed.list" "$output"

# A file of apt's sources that cannot be read is passed over with a sentence, as apt warns of it
# and reads on; as root, the files are read by an account that such a file's mode keeps out.
apt=$(apt_root sources.list.d/a-unreadable.list "deb file:/srv/unreadable/debian bookworm main" \
    sources.list.d/debian.sources "$main")
as_reader=()
if [ "$(id -u)" = 0 ]; then
    chmod -R a+rX "$scratch"
    as_reader=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
chmod 000 "$apt/sources.list.d/a-unreadable.list"
# shellcheck disable=SC2016 # the shell it starts expands them
output=$("${as_reader[@]}" bash -c "$(declare -f archive_in)"'
    source=$1 archive_in "$2" bookworm' _ "$source" "$apt")
[ "$output" = "install-sources: apt's sources file $apt/sources.list.d/a-unreadable.list cannot be read (Permission denied), so it is passed over, as apt passes it over.
file:/srv/mirror/debian sources.list.d/debian.sources" ] ||
    fail "an unreadable file of apt's sources was not passed over with a sentence" "$output"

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
# Each file passed over is named once, however many of its entries are passed over.
output=$(archive_found bookworm sources.list.d/adoptium.list \
    "deb [signed-by=/etc/apt/keyrings/adoptium.asc] file:/srv/adoptium/deb bookworm main
deb [signed-by=/etc/apt/keyrings/adoptium.asc] file:/srv/adoptium/deb stable main" \
    sources.list.d/azure-cli.sources "Types: deb
URIs: file:/srv/azure-cli/repos
Suites: bookworm stable
Components: main
Signed-By: /etc/apt/keyrings/microsoft.gpg")
grep -q "name no Debian archive: .*, but those of [^ ]*/sources.list.d/adoptium.list and [^ ]*/sources.list.d/azure-cli.sources, which apt knows" <<<"$output" ||
    fail "the files passed over were not named once each" "$output"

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
