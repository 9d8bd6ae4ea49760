# shellcheck shell=bash
# as_root COMMAND...: runs the command as root, itself when it is root and through sudo otherwise.
# The install scripts call it only for the steps that need root, so a user without sudo gets
# through them once those steps have nothing left to do. Its message names the script the user
# ran: the one that called install.sh, when it was not install.sh itself.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        local script=${QUILLORY_SCRIPT:-$0}
        echo "$script: \"$*\" needs root, and there is no sudo: run $script as root." >&2
        exit 1
    fi
}
