#!/usr/bin/env bash
# Installs what Quillory needs on Debian 12 or Debian 13: `install.sh` what building and running
# it needs, `install.sh --tests` that and what its checks need as well. Runs as root, or as a user
# with sudo, which it then uses for the steps that need root and for nothing else; a user without
# sudo gets through once the packages and the font alias are in place.
set -euo pipefail
cd "$(dirname "$0")/.."

tests=false
case "${1:-}" in
    "") ;;
    --tests) tests=true ;;
    *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac

. scripts/as-root.sh
. scripts/os-release.sh

# The names that differ between the releases. Both draw the windows in the same faces: Liberation
# Sans Narrow, which Debian 13 ships apart from the other Liberation faces, and those others in
# their version 2, which Debian 12 ships apart.
release=$(os_release_value VERSION_CODENAME)
case "$release" in
    bookworm)
        boost=libboost1.81-dev
        liberation=(fonts-liberation fonts-liberation2)
        ;;
    trixie)
        boost=libboost1.83-dev
        liberation=(fonts-liberation fonts-liberation-sans-narrow)
        ;;
    *)
        system=$(os_release_value PRETTY_NAME)
        echo "install: Quillory installs what it needs on Debian 12 (bookworm) and Debian 13" \
            "(trixie), and this system is ${system:-neither}, so it cannot tell which packages" \
            "to install." >&2
        exit 1
        ;;
esac

packages=(
    build-essential cmake pkg-config
    "$boost" nlohmann-json3-dev
    fonts-ipafont-mincho "${liberation[@]}" fontconfig xdg-utils
)
if $tests; then
    packages+=(clang-format libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev chromium
        firefox-esr nodejs clang libclang-rt-dev pyflakes3)
    # The Debian package's checks: lintian, the menu entry's and the metainfo's validators, man
    # to render the manual page, curl as the stand-in browser, socat as the relay another account
    # asks through, autopkgtest to run the package's own tests, and diffoscope to show how two
    # builds differ.
    packages+=(lintian desktop-file-utils appstream man-db curl socat autopkgtest
        diffoscope-minimal)
    # llvm (its llvm-symbolizer): without it a fuzz target's crash shows addresses, not a stack.
    packages+=(llvm)
    # gnupg: the script tests sign a small archive of their own, as Debian's is signed.
    packages+=(gnupg)
    # python3: scripts/bench.sh reads the benchmarks' figures with it.
    packages+=(python3)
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
# The checkout's alias has a name of its own, so that removing the Debian package, which installs
# the same alias as 60-quillory-fonts.conf, leaves a checkout's runs theirs.
font_conf=src/web/fontconfig/60-quillory-fonts.conf
checkout_conf=/etc/fonts/conf.d/60-quillory-checkout-fonts.conf
if ! cmp -s "$font_conf" "$checkout_conf"; then
    as_root install -m 644 "$font_conf" "$checkout_conf"
    as_root fc-cache -f >/dev/null
fi
. scripts/font-faces.sh
for face in "${font_faces[@]}"; do
    named=${face%%=*} standin=${face#*=}
    drawn=$(fc-match -f '%{family}' "$named")
    case ",$drawn," in
        *",$standin,"*) ;;
        *)
            echo "install: \"$named\", which Quillory's windows and pages name, is drawn here in" \
                "\"${drawn%%,*}\" and not in its stand-in \"$standin\", so the windows would not" \
                "look as they should." >&2
            exit 1
            ;;
    esac
done

$tests || exit 0

# The browser tests drive Debian's Chromium through playwright-core, and Chromium and Firefox ESR
# through puppeteer-core, and ESLint checks them and the page's scripts. Their versions run on
# Debian 12's own Node.js (18) and Debian 13's (20), and e2e/.npmrc makes npm refuse a Node.js
# older than they need. Never let an npm package download a browser.
if ! (cd e2e && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund); then
    echo "install: npm could not install playwright-core, puppeteer-core and ESLint into" \
        "e2e/node_modules with Node.js $(node --version) (see its message above), so the checks" \
        "and the browser tests cannot run." >&2
    exit 1
fi

# The browser tests run in whichever Firefox ESR Debian installs (the README names them). One
# that puppeteer-core cannot drive is told here, in a sentence, rather than by every browser test
# timing out in it.
node e2e/firefox-check.js || exit 1
