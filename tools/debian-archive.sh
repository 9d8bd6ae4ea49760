# shellcheck shell=bash
# Debian's archive as this system's apt reaches it: a mirror, a proxy's address, a file: tree,
# whatever its sources name, for a machine may have no route to any other.

# The suites Debian names by a release's standing rather than its name. Other archives name theirs
# so too (a vendor's "stable main"), so a release's own name counts first.
debian_standing_suites="oldoldstable, oldstable, stable, testing, unstable, sid"

# The keys that Debian signs its archive with, as the package debian-archive-keyring installs them.
debian_keyring=/usr/share/keyrings/debian-archive-keyring.gpg

# find_debian_archive RELEASE...: sets archive to the URI of Debian's archive as apt's sources name
# it: of the deb entries that offer main of one of the releases named, or failing that of a suite
# named by its standing (a release's -security suite is not its own: another archive serves it),
# one that apt knows as Debian's (its index in apt's lists says Origin: Debian, or Debian's keys
# sign it) before one that nothing tells of, and the first in the order apt reads its sources;
# an entry that apt knows as another's (a vendor's) is passed over, whatever its file is called.
# QUILLORY_DEBIAN_ARCHIVE names another archive instead. Sets archive_origin to the file or the
# variable that named it, for every message about the archive to say. Prints a sentence and returns
# 1 where there is no archive to read.
find_debian_archive() {
    local releases=() release config source_list source_parts lists entry named others
    for release in "$@"; do
        [[ -z $release || " ${releases[*]} " == *" $release "* ]] || releases+=("$release")
    done
    if [ -n "${QUILLORY_DEBIAN_ARCHIVE+set}" ]; then
        archive=$QUILLORY_DEBIAN_ARCHIVE archive_origin=QUILLORY_DEBIAN_ARCHIVE
    else
        # Where apt itself looks, as its configuration says; apt-config quotes the paths for eval.
        config=$(apt-config shell source_list Dir::Etc::sourcelist/f \
            source_parts Dir::Etc::sourceparts/d lists Dir::State::lists/d) || return 1
        eval "$config"
        entry=$(debian_archive_entries "${source_list:-}" "${source_parts:-}" "${releases[@]}" |
            debian_archive_choice "${lists:-}")
        if [[ $entry != *$'\t'* ]]; then
            others=""
            if [ -n "$entry" ]; then
                others=", but those of $entry, which apt knows as another archive's (another"
                others+=" key signs them, or their index in apt's lists names another origin)"
            fi
            printf -v named '%s or ' "${releases[@]}"
            echo "install-sources: apt's sources (${source_list:-no list} and the .list and" \
                ".sources files in ${source_parts:-no folder}) name no Debian archive: none of" \
                "their deb entries offers main of ${named% or }, or of" \
                "$debian_standing_suites$others. Name the archive to fetch the editions from as" \
                "QUILLORY_DEBIAN_ARCHIVE=<its URI>: a mirror's http: address, or a local" \
                "tree's, such as file:/srv/debian." >&2
            return 1
        fi
        archive=${entry%%$'\t'*} archive_origin=${entry#*$'\t'}
    fi
    if ! [[ $archive =~ ^[A-Za-z][A-Za-z0-9+.-]*:[^[:space:]]+$ ]]; then
        echo "install-sources: ${archive@Q}, the archive that $archive_origin names, is no URI" \
            "apt can read: an archive's URI begins with its method (file:, http:," \
            "mirror+http: ...) and holds no blank or line break." >&2
        return 1
    fi
}

# debian_archive_entries LIST FOLDER RELEASE...: prints "RANK<TAB>URI<TAB>SUITE<TAB>FILE<TAB>
# SIGNED-BY" for each deb entry that offers main of a release named (rank 1) or of a suite named by
# its standing (rank 2), in the order apt reads its sources and as apt reads them: the list first,
# then the folder's files in the byte order of their names, leaving out the names apt leaves out,
# each in the form its name ends in (.sources: deb822 stanzas, with Enabled: as apt takes it;
# otherwise one entry a line), whatever their line ends. An install disc (cdrom:) is no archive to
# fetch from.
debian_archive_entries() {
    local list=$1 folder=$2 files=() file LC_ALL=C
    shift 2
    [ -f "$list" ] && readable_source "$list" && files+=("$list")
    for file in "$folder"*; do
        case ${file##*/} in
            *[!A-Za-z0-9_.-]*) ;; # apt leaves such names out
            *.list | *.sources) [ -f "$file" ] && readable_source "$file" && files+=("$file") ;;
        esac
    done
    [ ${#files[@]} -gt 0 ] || return 0
    awk -v releases="$*" -v standing="${debian_standing_suites//,/}" '
        function has(words, word,    list, n, i) {
            n = split(words, list)
            for (i = 1; i <= n; i++) if (list[i] == word) return 1
            return 0
        }
        # 1 for a release named, 2 for a suite named by its standing, 0 for any other.
        function rank(suite) {
            return has(releases, suite) ? 1 : has(standing, suite) ? 2 : 0
        }
        function offer(types, uris, suites, components, signed_by, file,    uri, list, n, i, r) {
            if (!has(types, "deb") || !has(components, "main")) return
            split(uris, uri)
            if (uri[1] == "" || tolower(uri[1]) ~ /^cdrom:/) return
            gsub(/[ \t]+/, " ", signed_by)
            gsub(/^ | $/, "", signed_by)
            n = split(suites, list)
            for (i = 1; i <= n; i++)
                if ((r = rank(list[i])))
                    printf "%d\t%s\t%s\t%s\t%s\n", r, uri[1], list[i], file, signed_by
        }
        # apt turns a stanza off as its StringToBool does: by these words in any case, or by a
        # number that reads 0.
        function turned_off(value) {
            value = tolower(value)
            gsub(/^[ \t]+|[ \t]+$/, "", value)
            return has("no false without off disable", value) || value ~ /^[+-]?(0x)?0+$/
        }
        function end_stanza() {
            if (!turned_off(field_value["enabled"]))
                offer(field_value["types"], field_value["uris"], field_value["suites"],
                      field_value["components"], field_value["signed-by"], stanza_file)
            split("", field_value)
            field = ""
        }
        { sub(/\r$/, "") }
        FNR == 1 { end_stanza(); deb822 = FILENAME ~ /\.sources$/ }
        deb822 && /^#/ { next }
        deb822 && /^[ \t]*$/ { end_stanza(); next }
        deb822 && /^[ \t]/ { if (field != "") field_value[field] = field_value[field] " " $0; next }
        deb822 && index($0, ":") {
            field = tolower(substr($0, 1, index($0, ":") - 1))
            field_value[field] = substr($0, index($0, ":") + 1)
            stanza_file = FILENAME
            next
        }
        !deb822 {
            sub(/#.*/, "")
            uri = 2
            signed_by = ""
            if ($2 ~ /^\[/) {
                for (; uri <= NF; uri++) {
                    option = $uri
                    gsub(/[][]/, "", option)
                    if (option ~ /^signed-by=/) signed_by = substr(option, 11)
                    if ($uri ~ /\]$/) break
                }
                uri++
            }
            components = ""
            for (i = uri + 2; i <= NF; i++) components = components " " $i
            offer($1, $uri, $(uri + 1), components, signed_by, FILENAME)
        }
        END { end_stanza() }
    ' "${files[@]}"
}

# readable_source FILE: whether a file of apt's sources can be read; where it cannot, says so and
# that it is passed over, as apt warns of a sources file it cannot open and reads the others. One
# file that awk could not read would stop it before the files after it.
readable_source() {
    local error
    error=$(cat -- "$1" 2>&1 >/dev/null) && return 0
    echo "install-sources: apt's sources file $1 cannot be read (${error##*: }), so it is passed" \
        "over, as apt passes it over." >&2
    return 1
}

# debian_archive_choice LISTS: of the entries that debian_archive_entries prints, prints
# "URI<TAB>file" of the one to take, or the files of those passed over as another's, or nothing.
debian_archive_choice() {
    local lists=$1 origins rank uri suite file signed_by known best="" best_key="" passed=()
    origins=$(listed_origins "$lists")
    while IFS=$'\t' read -r rank uri suite file signed_by; do
        known=$(awk -F '\t' -v at="${uri%/} $suite" '$1 == at { print $2; exit }' <<<"$origins")
        case ${known:-$(signer_of "$signed_by")} in
            Debian) known=0 ;;
            "") known=1 ;;
            *)
                [[ " ${passed[*]} " == *" $file "* ]] || passed+=("$file")
                continue
                ;;
        esac
        if [ -z "$best" ] || [[ $known$rank < $best_key ]]; then
            best=$uri$'\t'$file best_key=$known$rank
        fi
    done
    if [ -n "$best" ]; then
        echo "$best"
    elif [ ${#passed[@]} -gt 0 ]; then
        printf -v passed '%s and ' "${passed[@]}"
        echo "${passed% and }"
    fi
}

# listed_origins LISTS: "URI SUITE<TAB>origin" of each archive that apt's sources name and whose
# Release file apt holds in LISTS, under the name that apt itself gives it.
listed_origins() {
    local lists=$1 at name release origin
    apt-get --print-uris update 2>/dev/null |
        sed -n "s|^'\(.*\)/dists/\(.*\)/InRelease' \([^ ]*\)_InRelease .*|\1 \2\t\3|p" |
        while IFS=$'\t' read -r at name; do
            for release in "$lists${name}_InRelease" "$lists${name}_Release"; do
                origin=$(sed -n 's/^Origin: *//p' "$release" 2>/dev/null | head -n 1)
                if [ -n "$origin" ]; then
                    printf '%s\t%s\n' "$at" "$origin"
                    break
                fi
            done
        done
}

# signer_of SIGNED-BY: "Debian" where the keyrings named are Debian's (those that
# debian-archive-keyring installs, or regular files that copy them: a FIFO or a device is compared
# with nothing, for reading it could wait for ever), "another" where one is not, and nothing where
# no keyring file is named (no Signed-By, fingerprints, a key written out in the entry).
signer_of() {
    local keyrings keyring ours
    read -ra keyrings <<<"${1//,/ }"
    [ ${#keyrings[@]} -gt 0 ] || return 0
    for keyring in "${keyrings[@]}"; do
        [[ $keyring == /* ]] || return 0
    done
    for keyring in "${keyrings[@]}"; do
        for ours in "$debian_keyring" $(dpkg-query -L debian-archive-keyring 2>/dev/null); do
            if [ "$keyring" = "$ours" ] ||
                { [[ $ours == *.@(gpg|pgp|asc) ]] && [ -f "$keyring" ] && [ -f "$ours" ] &&
                    cmp -s "$keyring" "$ours"; }; then
                continue 2
            fi
        done
        echo another
        return 0
    done
    echo Debian
}
