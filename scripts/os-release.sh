# shellcheck shell=bash
# os_release_value KEY: prints the value that the system's os-release gives KEY, or nothing where
# it gives none. The file is read as data and never run, as sourcing it would run any $( ) or
# backtick in it.
os_release_value() {
    local key=$1 file line value=""
    file=$(os_release_file) || return 0
    while IFS= read -r line || [ -n "$line" ]; do
        [[ $line =~ ^[[:space:]]*([A-Za-z_][A-Za-z0-9_]*)=(.*[^[:space:]])?[[:space:]]*$ ]] &&
            [ "${BASH_REMATCH[1]}" = "$key" ] && value=${BASH_REMATCH[2]}
    done <"$file"
    os_release_unquote "$value"
}

# As os-release(5) says: /etc/os-release where it exists, /usr/lib/os-release only where it does
# not. QUILLORY_OS_RELEASE, files separated by colons, names others to try in their stead.
os_release_file() {
    local files file
    IFS=: read -ra files <<<"${QUILLORY_OS_RELEASE:-/etc/os-release:/usr/lib/os-release}"
    for file in "${files[@]}"; do
        if [ -f "$file" ]; then
            echo "$file"
            return 0
        fi
    done
    return 1
}

# The shell's quoting, as far as os-release(5) allows it: "..." with \$ \" \\ \` escaped, '...' as
# it stands, and an unquoted value in which a backslash makes the character after it plain.
os_release_unquote() {
    local value=$1
    if [[ $value =~ ^\"(.*)\"$ ]]; then
        sed -E 's/\\([$"\\`])/\1/g' <<<"${BASH_REMATCH[1]}"
    elif [[ $value =~ ^\'(.*)\'$ ]]; then
        printf '%s\n' "${BASH_REMATCH[1]}"
    elif [ -n "$value" ]; then
        sed -E 's/\\(.)/\1/g' <<<"$value"
    fi
}
