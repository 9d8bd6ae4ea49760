# shellcheck shell=bash
# Debian's archive as this system's apt reaches it: a mirror, a proxy's address, a file: tree,
# whatever its sources name, for a machine may have no route to any other.

# The suites Debian names by a release's standing rather than its name. Other archives name theirs
# so too (a vendor's "stable main"), so a release's own name counts first.
debian_standing_suites="oldoldstable, oldstable, stable, testing, unstable, sid"

# find_debian_archive RELEASE...: sets archive to the URI of the first deb entry, in the order apt
# reads its sources, that offers main of one of the releases named, or failing that of a suite
# named by its standing (a release's -security suite is not its own: another archive serves it);
# QUILLORY_DEBIAN_ARCHIVE names another archive instead. Sets archive_origin to the file or the
# variable that named it, for every message about the archive to say. Prints a sentence and returns
# 1 where there is no archive to read.
find_debian_archive() {
    local releases=() release config source_list source_parts entry named
    for release in "$@"; do
        [[ -z $release || " ${releases[*]} " == *" $release "* ]] || releases+=("$release")
    done
    if [ -n "${QUILLORY_DEBIAN_ARCHIVE+set}" ]; then
        archive=$QUILLORY_DEBIAN_ARCHIVE archive_origin=QUILLORY_DEBIAN_ARCHIVE
    else
        # Where apt itself looks, as its configuration says; apt-config quotes the paths for eval.
        config=$(apt-config shell source_list Dir::Etc::sourcelist/f \
            source_parts Dir::Etc::sourceparts/d) || return 1
        eval "$config"
        entry=$(debian_archive_entry "${source_list:-}" "${source_parts:-}" "${releases[@]}")
        if [ -z "$entry" ]; then
            printf -v named '%s or ' "${releases[@]}"
            echo "install-sources: apt's sources (${source_list:-no list} and the .list and" \
                ".sources files in ${source_parts:-no folder}) name no Debian archive: none of" \
                "their deb entries offers main of ${named% or }, or of $debian_standing_suites." \
                "Name the archive to fetch the editions from as" \
                "QUILLORY_DEBIAN_ARCHIVE=<its URI>: a mirror's http: address, or a local" \
                "tree's, such as file:/srv/debian." >&2
            return 1
        fi
        archive=${entry%%$'\t'*} archive_origin=${entry#*$'\t'}
    fi
    if ! [[ $archive =~ ^[A-Za-z][A-Za-z0-9+.-]*:[^[:space:]]+$ ]]; then
        echo "install-sources: ${archive@Q}, the archive that $archive_origin names, is no URI" \
            "apt can read: one begins with its method (file:, http:, mirror+http: ...) and holds" \
            "no blank or line break." >&2
        return 1
    fi
}

# debian_archive_entry LIST FOLDER RELEASE...: prints "URI<TAB>file" of Debian's archive, read as
# apt reads its sources: the list first, then the folder's files in the byte order of their names,
# each in the form its name ends in (.sources: deb822 stanzas; otherwise one entry a line).
debian_archive_entry() {
    local list=$1 folder=$2 files=() file LC_ALL=C
    shift 2
    [ -f "$list" ] && files+=("$list")
    for file in "$folder"*; do
        case ${file##*/} in
            *[!A-Za-z0-9_.-]*) ;; # apt leaves such names out
            *.list | *.sources) [ -f "$file" ] && files+=("$file") ;;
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
        function rank(suites,    list, n, i, best) {
            n = split(suites, list)
            for (i = 1; i <= n; i++) {
                if (has(releases, list[i])) return 1
                if (has(standing, list[i])) best = 2
            }
            return best + 0
        }
        function offer(types, uris, suites, components, file,    r, uri) {
            if (!has(types, "deb") || !has(components, "main")) return
            r = rank(suites)
            split(uris, uri)
            if (r && uri[1] != "" && (!chosen_rank || r < chosen_rank)) {
                chosen_rank = r
                chosen = uri[1] "\t" file
            }
        }
        function end_stanza() {
            if (tolower(field_value["enabled"]) !~ /^[ \t]*(no|false|off|without|disable|0)[ \t]*$/)
                offer(field_value["types"], field_value["uris"], field_value["suites"],
                      field_value["components"], stanza_file)
            split("", field_value)
            field = ""
        }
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
            if ($2 ~ /^\[/) {
                while (uri < NF && $uri !~ /\]$/) uri++
                uri++
            }
            components = ""
            for (i = uri + 2; i <= NF; i++) components = components " " $i
            offer($1, $uri, $(uri + 1), components, FILENAME)
        }
        END { end_stanza(); print chosen }
    ' "${files[@]}"
}
