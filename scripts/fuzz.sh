#!/usr/bin/env bash
# Builds the fuzz targets with clang in their own build tree and runs each one for a bounded
# time from its seed inputs: fuzz.sh [seconds per target, 30 by default]. New inputs a run finds
# go to a scratch folder; the committed seeds are never changed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1-30}
# Told before the build, which takes minutes: libFuzzer reads anything else as no limit at all.
if [ $# -gt 1 ] || ! [[ $seconds =~ ^[0-9]+$ ]] || [[ $seconds =~ ^0+$ ]]; then
    echo "fuzz.sh: \"$*\" is not a time to run each target for; give a whole number of seconds" \
        "above 0, as in $0 30." >&2
    exit 2
fi
dir=build-fuzz
CXX=clang++ cmake -S . -B "$dir" -DQUILLORY_FUZZ=ON -DQUILLORY_WERROR=ON >/dev/null
cmake --build "$dir" -j "$(nproc)" --target fuzz_targets
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
while read -r target; do
    echo "-- $target, ${seconds}s"
    mkdir -p "$scratch/$target"
    "$dir/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$dir/$target-" "$scratch/$target" "fuzz/corpus/$target"
done < "$dir/fuzz-targets.txt"
