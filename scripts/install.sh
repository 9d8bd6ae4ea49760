#!/usr/bin/env bash
# Installs what Quillory needs on Debian 12: `install.sh` what building and running it needs,
# `install.sh --tests` that and what its checks need as well. Runs as root, or as a user with
# sudo, which it then uses for the steps that need root and for nothing else; a user without sudo
# gets through once the packages and the font alias are in place.
set -euo pipefail
cd "$(dirname "$0")/.."

tests=false
case "${1:-}" in
    "") ;;
    --tests) tests=true ;;
    *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac

. scripts/as-root.sh

packages=(
    build-essential cmake pkg-config
    libboost1.81-dev nlohmann-json3-dev
    fonts-ipafont-mincho fonts-liberation fontconfig xdg-utils
)
if $tests; then
    packages+=(clang-format libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev chromium
        firefox-esr nodejs clang libclang-rt-14-dev pyflakes3)
    # llvm (its llvm-symbolizer): without it a fuzz target's crash shows addresses, not a stack.
    packages+=(llvm)
    # Debian's nodejs comes without npm; a Node.js that bundles its own needs none.
    command -v npm >/dev/null || packages+=(npm)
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

# The browser tests drive Debian's Chromium through playwright-core, and Chromium and Firefox ESR
# through puppeteer-core, and ESLint checks them and the page's scripts. Their versions run on
# Debian 12's own Node.js (18), and e2e/.npmrc makes npm refuse a Node.js older than they need.
# Never let an npm package download a browser.
if ! (cd e2e && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund); then
    echo "install: npm could not install playwright-core, puppeteer-core and ESLint into" \
        "e2e/node_modules with Node.js $(node --version) (see its message above), so the checks" \
        "and the browser tests cannot run." >&2
    exit 1
fi

# The browser tests run in whichever Firefox ESR Debian 12 installs (the README names them). One
# that puppeteer-core cannot drive is told here, in a sentence, rather than by every browser test
# timing out in it.
node e2e/firefox-check.js || exit 1
