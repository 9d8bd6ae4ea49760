#!/usr/bin/env bash
# Checks a built package: PackageTest.sh PACKAGE.deb, with its source package (.dsc) beside it.
# Lintian on both; then what a user needs from the package, unpacked: the menu entry and the
# metainfo through their validators, and what UserNeeds.sh checks; then the unpacked program, run
# by accounts without root with a stand-in browser: what it writes, two accounts at once, the
# hand-over of a second start, another account's request, and the options. Run by a user, the
# checks that need other accounts are skipped, and it says so. Run as root, it last runs the
# package's own tests (debian/tests) with autopkgtest, installed on this system, as Debian's CI
# does, and purges the package again if it was not installed before.
set -euo pipefail

deb=$(realpath "$1")
# The source package's name and version: its Source field's, where the binary package has one of
# its own (one that names the release it was built for). The program says the source's version.
read -r source_name version < <(dpkg-deb --field "$deb" Source | tr -d '()') || true
: "${source_name:=$(dpkg-deb --field "$deb" Package)}"
: "${version:=$(dpkg-deb --field "$deb" Version)}"
dsc=${deb%/*}/${source_name}_${version#*:}.dsc
fail() {
    echo "PackageTest: $*" >&2
    exit 1
}
[ -f "$dsc" ] || fail "there is no source package $dsc beside $deb."

echo "-- lintian on the source package and the binary package"
lintian --fail-on error,warning "$dsc" "$deb"

work=$(mktemp -d)
pids=()
installed_before=$(dpkg-query -W -f='${Status}' quillory 2>/dev/null || true)
cleanup() {
    local status=$? pid
    for pid in "${pids[@]}"; do
        if kill -KILL "$pid" 2>/dev/null; then wait "$pid" 2>/dev/null || true; fi
    done
    rm -rf "$work"
    # autopkgtest installs the package; a system that had none is left with none.
    if [ "$installed_before" != "install ok installed" ] &&
        dpkg-query -W -f='${Status}' quillory 2>/dev/null | grep -q "ok installed"; then
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -q quillory >/dev/null || status=1
    fi
    exit "$status"
}
trap cleanup EXIT
chmod 755 "$work"
tree=$work/unpacked
dpkg-deb -x "$deb" "$tree"
program=$tree/usr/bin/quillory

echo "-- the menu entry and the metainfo"
desktop-file-validate "$tree"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$tree"/usr/share/metainfo/*.metainfo.xml
"$(dirname "$0")"/UserNeeds.sh "$deb" "$tree"

# What the unpacked package holds, each file with its size, time and mode: nothing may change it.
tree_state() { find "$tree" -printf '%p %s %T@ %m %l\n' | sort; }
tree_before=$(tree_state)

# Each account gets a home of its own, a stand-in browser (an xdg-open first on PATH that fetches
# the address it is given and records the answer's status) and a log of what it fetched. The
# accounts are numbers that no one on the machine uses, so that whatever they own is theirs.
if [ "$(id -u)" -eq 0 ]; then
    accounts=(64001 64002)
    for uid in "${accounts[@]}"; do
        ! getent passwd "$uid" >/dev/null ||
            fail "uid $uid, which the test takes for its own, is in use."
    done
else
    accounts=("$(id -u)")
    echo "-- run by a user: the checks of two accounts and of another account's request need" \
        "root, and are skipped"
fi
# The second account finds its running Quillory through XDG_RUNTIME_DIR, the first through its
# own folder.
runtime_account=${accounts[1]:-}
make_account() {
    local uid=$1 dir=$work/account-$1
    mkdir -p "$dir/home" "$dir/browser" "$dir/runtime"
    cat >"$dir/browser/xdg-open" <<EOF
#!/bin/sh
curl --silent --output /dev/null --write-out '%{http_code}\n' "\$1" >>"$dir/browser/fetched"
EOF
    chmod 755 "$dir/browser/xdg-open"
    touch "$dir/browser/fetched"
    chmod 700 "$dir/runtime"
    chown -R "$uid:$uid" "$dir"
}
# account_command UID: sets `command` to what runs a command as that account, in its own
# environment; a background job of it is the program itself, whose pid signals reach. Quillory
# opens a browser only where there is a display; the stand-in needs none.
account_command() {
    local uid=$1 dir=$work/account-$1
    command=()
    [ "$(id -u)" -eq "$uid" ] || command=(setpriv --reuid="$uid" --regid="$uid" --clear-groups)
    command+=(env -i HOME="$dir/home" PATH="$dir/browser:/usr/bin:/bin" LANG=C.UTF-8 DISPLAY=:0)
    [ "$uid" != "$runtime_account" ] || command+=(XDG_RUNTIME_DIR="$dir/runtime")
}
as_account() {
    account_command "$1"
    shift
    "${command[@]}" "$@"
}
# What the test's own accounts own outside its folder, where programs put what they keep for a
# while. A user's other programs write there too, so a user's run judges only its home.
owned_elsewhere() {
    local uid
    [ "$(id -u)" -eq 0 ] || return 0
    for uid in "${accounts[@]}"; do
        # Files that others remove while find walks make it fail; what it found stands.
        find /tmp /var/tmp /dev/shm /run -xdev -path "$work" -prune -o -uid "$uid" -print \
            2>/dev/null || true
    done | sort
}
owned_before=$(owned_elsewhere)
for uid in "${accounts[@]}"; do make_account "$uid"; done

echo "-- the options"
out=$work/out err=$work/err
expect_status() {
    local want=$1 what=$2 got=0
    shift 2
    as_account "${accounts[0]}" "$program" "$@" >"$out" 2>"$err" || got=$?
    [ "$got" -eq "$want" ] || fail "quillory $* ended with status $got, not $want ($what)."
}
expect_status 0 "help" --help
grep -q -- "--no-browser" "$out" ||
    fail "quillory --help does not name --no-browser on standard output."
expect_status 0 "version" --version
[ "$(head -n 1 "$out")" = "quillory $version" ] ||
    fail "quillory --version prints \"$(head -n 1 "$out")\", not \"quillory $version\"."
for wrong in --no-such-option -x an-argument "--no-browser extra"; do
    # shellcheck disable=SC2086  # the case's words are the arguments
    expect_status 2 "a wrong option or argument" $wrong
    grep -qi "usage" "$err" ||
        fail "quillory $wrong says no sentence with the usage on standard error."
    [ ! -s "$out" ] || fail "quillory $wrong writes to standard output."
done

# start UID [OPTIONS...]: starts the account's Quillory in the background and waits for the
# address it prints.
declare -A address pid_of
start() {
    local uid=$1 log=$work/account-$1/terminal
    shift
    account_command "$uid"
    : >"$log"  # there before the background job opens it, for the wait below to read
    "${command[@]}" "$program" "$@" >"$log" 2>&1 &
    pid_of[$uid]=$!
    pids+=("$!")
    local tries=0
    until address[$uid]=$(grep -o -m 1 'http://127\.0\.0\.1:[0-9]*/[^ ]*/' "$log"); do
        kill -0 "${pid_of[$uid]}" 2>/dev/null || fail "account $uid's Quillory ended: $(cat "$log")"
        tries=$((tries + 1))
        [ "$tries" -lt 600 ] || fail "account $uid's Quillory printed no address: $(cat "$log")"
        sleep 0.1
    done
}
# fetched UID COUNT: waits until the account's browser has fetched COUNT addresses, each a 303.
fetched() {
    local file=$work/account-$1/browser/fetched tries=0
    until [ "$(wc -l <"$file")" -ge "$2" ]; do
        tries=$((tries + 1))
        [ "$tries" -lt 300 ] ||
            fail "account $1's browser was opened $(wc -l <"$file") times, not $2."
        sleep 0.1
    done
    [ "$(sort -u "$file")" = 303 ] ||
        fail "account $1's browser got $(sort -u "$file" | xargs), not 303."
}

echo "-- two accounts at once (one in a user's run), each on its own screen"
start "${accounts[0]}"
[ "${#accounts[@]}" -eq 1 ] || start "${accounts[1]}" --no-browser
fetched "${accounts[0]}" 1
if [ "${#accounts[@]}" -eq 2 ]; then
    [ "${address[${accounts[0]}]}" != "${address[${accounts[1]}]}" ] ||
        fail "two accounts share a screen."
    code=$(as_account "${accounts[1]}" curl -s -o /dev/null -w '%{http_code}' \
        "${address[${accounts[1]}]}")
    [ "$code" = 200 ] || fail "the printed address answered $code, not 200."
fi

echo "-- a second start hands over to the running one"
if [ "${#accounts[@]}" -eq 2 ]; then
    [ ! -s "$work/account-${accounts[1]}/browser/fetched" ] ||
        fail "quillory --no-browser opened the browser."
fi
for uid in "${accounts[@]}"; do
    as_account "$uid" "$program" >"$out" 2>"$err" ||
        fail "account $uid's second start ended with status $?: $(cat "$out" "$err")"
    [ -s "$out" ] || fail "account $uid's second start says nothing."
done
fetched "${accounts[0]}" 2
[ "${#accounts[@]}" -eq 1 ] || fetched "${accounts[1]}" 1

# The running one's socket: in XDG_RUNTIME_DIR where set, else in the account's folder.
socket_of() {
    find "$work/account-$1/runtime" "$work/account-$1/home" -type s | head -n 1
}
# poke UID SOCKET: sends something that is no request, as that account; it must get nothing back.
poke() {
    local answer
    answer=$(as_account "$1" curl -s -m 5 --unix-socket "$2" http://quillory/ 2>/dev/null) || true
    [ -z "$answer" ] || fail "a connection of account $1 to $2 was answered: $answer"
}
echo "-- a request that is not one gets nothing, and the program lives on"
for uid in "${accounts[@]}"; do
    socket=$(socket_of "$uid")
    [ -n "$socket" ] ||
        fail "account $uid's Quillory has no socket in its runtime folder or its own folder."
    poke "$uid" "$socket"
    kill -0 "${pid_of[$uid]}" ||
        fail "account $uid's Quillory ended on a connection that was no request."
done
if [ "$(id -u)" -eq 0 ]; then
    echo "-- another account's request is refused and told in the running one's terminal"
    # The second account's own second start asks through two relays: one of that account, which
    # the second start takes for the running one, and behind it one of root's, which the running
    # one sees at its end. The request is a true one, from another account.
    uid=${accounts[1]}
    socket=$(socket_of "$uid")
    relay=$work/account-$uid/relay
    mkdir -m 700 "$relay"
    chown "$uid:$uid" "$relay"
    # The running one closes on the relays, as it should, and socat would complain of it.
    socat -lf /dev/null "UNIX-LISTEN:$work/root-relay,fork,mode=666" "UNIX-CONNECT:$socket" &
    relay_pids=("$!")
    account_command "$uid"
    "${command[@]}" socat -lf /dev/null "UNIX-LISTEN:$relay/${socket##*/},fork" \
        "UNIX-CONNECT:$work/root-relay" &
    relay_pids+=("$!")
    pids+=("${relay_pids[@]}")
    tries=0
    until [ -S "$relay/${socket##*/}" ] && [ -S "$work/root-relay" ]; do
        tries=$((tries + 1))
        [ "$tries" -lt 300 ] || fail "socat made no relay."
        sleep 0.1
    done
    terminal=$work/account-$uid/terminal
    lines=$(wc -l <"$terminal")
    status=0
    "${command[@]}" XDG_RUNTIME_DIR="$relay" "$program" >"$out" 2>"$err" || status=$?
    [ "$status" -eq 1 ] ||
        fail "a request that reached the running Quillory through another account ended with" \
            "status $status, not 1: $(cat "$out" "$err")"
    [ "$(wc -l <"$terminal")" -gt "$lines" ] ||
        fail "the running Quillory's terminal tells nothing of another account's request."
    [ "$(wc -l <"$work/account-$uid/browser/fetched")" -eq 1 ] ||
        fail "another account's request opened the browser."
    kill "${relay_pids[@]}"
    wait "${relay_pids[@]}" 2>/dev/null || true
fi

echo "-- each account wrote inside its own folder alone, and the package is as it was"
for uid in "${accounts[@]}"; do
    kill -TERM "${pid_of[$uid]}"
    wait "${pid_of[$uid]}" || fail "account $uid's Quillory ended with status $? on SIGTERM."
    home=$work/account-$uid/home folder=$home/.local/state/quillory
    [ "$(stat -c '%u %a' "$folder")" = "$uid 700" ] ||
        fail "$folder is not the account's alone: $(stat -c 'owner %u, mode %a' "$folder")."
    cmp -s "$folder/html/LICENSE-EDRDG.txt" "$tree/usr/share/quillory/html/LICENSE-EDRDG.txt" ||
        fail "$folder/html does not hold what ships."
    others=$(find "$home" -mindepth 1 -path "$folder" -prune -o \
        ! -path "$home/.local" ! -path "$home/.local/state" -print)
    [ -z "$others" ] || fail "account $uid wrote outside its folder: $others"
done
[ "$(owned_elsewhere)" = "$owned_before" ] ||
    fail "the accounts left files elsewhere: $(diff <(echo "$owned_before") <(owned_elsewhere))"
[ "$(tree_state)" = "$tree_before" ] ||
    fail "running the program changed what the package unpacked."
if [ "$(id -u)" -eq 0 ]; then
    echo "-- the package's own tests, installed on this system, as Debian's CI runs them"
    autopkgtest "$deb" "$dsc" -- null ||
        fail "autopkgtest failed on the package's own tests (status $?): see its output above."
fi
echo "-- the package passed its checks"
