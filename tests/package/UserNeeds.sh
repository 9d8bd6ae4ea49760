#!/usr/bin/env bash
# Checks what a user needs from the package, unpacked: UserNeeds.sh PACKAGE.deb UNPACKED-TREE.
# The menu entry's keys, the icon at every size, the manual page rendering with no warning, the
# font alias making the faces the pages name find their stand-ins, and the package depending on
# what running it needs (the browser opener, fontconfig, and each stand-in's font).
set -euo pipefail

# The menu runs `quillory --menu` with no terminal of the desktop's: Quillory hands over to a
# running one with no window that flashes, and otherwise opens a terminal window of its own, where
# it tells what it does and where closing the window ends it. Said here alone, for the menu
# entry's design to change in one place.
menu_exec="quillory --menu"
menu_terminal=false
# The sizes a desktop looks the menu's icon up at in the hicolor theme, besides the scalable one.
icon_sizes=(16 24 32 48 64 128 256)

deb=$1 tree=$2
# shellcheck source=scripts/font-faces.sh
. "$(dirname "$0")/../../scripts/font-faces.sh"
fail() {
    echo "PackageTest: $*" >&2
    exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "-- the menu entry's keys"
entries=("$tree"/usr/share/applications/*.desktop)
[ -f "${entries[0]}" ] || fail "the package has no menu entry in /usr/share/applications."
entry=${entries[0]}
# entry_key KEY: the key's value in the [Desktop Entry] group.
entry_key() {
    sed -n '/^\[Desktop Entry\]/,/^\[/{s/^'"$1"'=//p}' "$entry" | head -n 1
}
exec_line=$(entry_key Exec)
{ [ "$exec_line" = "$menu_exec" ] && [ -x "$tree/usr/bin/quillory" ]; } ||
    fail "the menu entry's Exec is \"$exec_line\", not \"$menu_exec\" of the quillory the" \
        "package installs."
[ -n "$(entry_key Name)" ] || fail "the menu entry has no Name, which the menu shows."
case ";$(entry_key Categories);" in
    *";Education;"*) ;;
    *) fail "the menu entry's Categories \"$(entry_key Categories)\" name no Education, the menu" \
        "Quillory is looked for in." ;;
esac
[ "$(entry_key Terminal)" = "$menu_terminal" ] ||
    fail "the menu entry says Terminal=$(entry_key Terminal), not Terminal=$menu_terminal."
icon=$(entry_key Icon)
[ -n "$icon" ] || fail "the menu entry names no Icon."

echo "-- the icon \"$icon\" at every size"
icons=$tree/usr/share/icons/hicolor
[ -f "$icons/scalable/apps/$icon.svg" ] || fail "the package has no scalable icon $icon.svg."
for size in "${icon_sizes[@]}"; do
    png=$icons/${size}x${size}/apps/$icon.png
    [ -f "$png" ] || fail "the package has no icon $icon.png at ${size}x${size}."
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$png")
    [ "$width $height" = "$size $size" ] ||
        fail "the icon at ${size}x${size} is drawn ${width}x${height}."
done

echo "-- the manual page renders with no warning"
manuals=("$tree"/usr/share/man/man1/quillory.1*)
[ -f "${manuals[0]}" ] || fail "the package has no manual page quillory(1)."
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "${manuals[0]}" 2>&1 >/dev/null) ||
    fail "man could not render the manual page: $warnings"
[ -z "$warnings" ] || fail "the manual page renders with warnings: $warnings"

echo "-- the font alias: each face the pages name finds its stand-in"
# Fontconfig as the installed package has it: the system's own configuration with the package's
# links in /etc/fonts/conf.d, and without a checkout's alias, which would hide a missing one.
fonts=$work/fontconfig
mkdir -p "$fonts/conf.d"
for conf in /etc/fonts/conf.d/*; do
    case ${conf##*/} in *quillory*) ;; *) ln -s "$conf" "$fonts/conf.d/" ;; esac
done
links=0
for link in "$tree"/etc/fonts/conf.d/*; do
    [ -L "$link" ] || continue
    target=$(readlink "$link")
    [ -f "$tree$target" ] || fail "the package's font link ${link#"$tree"} leads to $target," \
        "which it does not install."
    ln -s "$tree$target" "$fonts/conf.d/${link##*/}"
    links=$((links + 1))
done
[ "$links" -gt 0 ] || fail "the package makes no link in /etc/fonts/conf.d, so fontconfig reads" \
    "no font alias of it."
sed "s|<include ignore_missing=\"yes\">conf.d</include>|<include>$fonts/conf.d</include>|" \
    /etc/fonts/fonts.conf >"$fonts/fonts.conf"
match() { FONTCONFIG_FILE=$fonts/fonts.conf XDG_CACHE_HOME=$work/cache fc-match -f "$1" "$2"; }
standin_files=()
for face in "${font_faces[@]}"; do
    named=${face%%=*} standin=${face#*=}
    drawn=$(match '%{family}' "$named")
    case ",$drawn," in
        *",$standin,"*) ;;
        *) fail "with the package's font alias, \"$named\" is drawn in \"${drawn%%,*}\", not in" \
            "\"$standin\"." ;;
    esac
    standin_files+=("$(match '%{file}' "$named")")
done

echo "-- the package depends on what running it needs"
# Each package that owns a file running needs must be named in Depends, alone or as one of an
# alternative: the browser opener the program runs, fontconfig that reads the alias, and the
# stand-ins' fonts.
grep -q -a xdg-open "$tree/usr/bin/quillory" ||
    fail "the program names no xdg-open, which this test takes for its browser opener."
depends=$(dpkg-deb --field "$deb" Depends | tr ',|' '\n' | sed 's/(.*)//; s/\[.*\]//; s/:any//' |
    tr -d ' ')
for file in "$(command -v xdg-open)" "$(command -v fc-match)" "${standin_files[@]}"; do
    owner=$(dpkg-query -S "$(realpath "$file")" 2>/dev/null | head -n 1) ||
        fail "no package on this system holds $file, so this test cannot tell what gives it."
    owner=${owner%%:*}
    grep -qx "$owner" <<<"$depends" ||
        fail "running Quillory needs $file, of the package $owner, which the package's Depends" \
            "do not name: $(dpkg-deb --field "$deb" Depends)"
done
