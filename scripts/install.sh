#!/usr/bin/env bash
# Installs what Quillory needs on Debian 12: `install.sh` what building and running it needs,
# `install.sh --tests` that and what its checks need as well. Runs as root, or as a user with
# sudo, which it then uses for the steps that need root and for nothing else.
set -euo pipefail
cd "$(dirname "$0")/.."

tests=false
case "${1:-}" in
    "") ;;
    --tests) tests=true ;;
    *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "install: this step needs root, and there is no sudo: run it as root" >&2
        exit 1
    fi
}

packages=(
    build-essential cmake pkg-config
    libboost1.81-dev nlohmann-json3-dev
    fonts-ipafont-mincho fonts-liberation fontconfig xdg-utils
)
if $tests; then
    packages+=(clang-format libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev chromium nodejs
        clang libclang-rt-14-dev python3-pyflakes)
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The fonts the windows and pages name ("MS Mincho", "MS Sans Serif") stand for installed ones.
font_conf=src/web/fontconfig/60-quillory-fonts.conf
if ! cmp -s "$font_conf" /etc/fonts/conf.d/60-quillory-fonts.conf; then
    as_root install -m 644 "$font_conf" /etc/fonts/conf.d/60-quillory-fonts.conf
    as_root fc-cache -f >/dev/null
fi

$tests || exit 0

# Debian's nodejs comes without npm; NodeSource's bundles it.
command -v npm >/dev/null || as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y npm

# The browser tests drive Debian's Chromium through playwright-core, and ESLint checks them and
# the page's scripts; both need Node.js 20 or later. Never let an npm package download a browser.
node_major=$(node -p 'process.versions.node.split(".")[0]')
if [ "$node_major" -lt 20 ]; then
    echo "install: Node.js $(node --version) is too old for the browser tests (they need 20 or later)" >&2
elif [ -f e2e/package-lock.json ]; then
    (cd e2e && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund)
fi
