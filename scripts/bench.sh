#!/usr/bin/env bash
# Builds the benchmarks (Release, in build-bench/) and runs them, every one or those named:
#   scripts/bench.sh [bench_pages bench_web ... server_probe]
# Prints each case's figure beside its floor and goal (scripts/bench-judge.py reads each
# benchmark's output), and exits 1 where any goal is missed. A case is judged where it reports the
# counters median_us and goal_us (goal_us derived from floor_us, a floor timed in the same run): it
# misses where median_us > goal_us. Cases without a goal are printed, not judged; a case skipped
# (it says why) is neither. server_probe, which measures the program's server from outside, has no
# figure to reach but one: no click of the normal client may fail under its neighbours.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build-bench
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)} \
    cmake --build "$dir" --target benchmarks
if [ $# -gt 0 ]; then
    names=("$@")
else
    mapfile -t names <"$dir/benchmarks.txt"
    names+=(server_probe)
fi
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

missed=0
for name in "${names[@]}"; do
    echo "== $name"
    if [ "$name" = server_probe ]; then
        status=0
        "$dir/server_probe" "$PWD/$dir/quillory" | tee "$results/probe.txt" | sed 's/^/  /' ||
            status=$?
        failed=$(grep -o '([0-9]* failed)' "$results/probe.txt" | grep -cv '(0 failed)' || true)
        if [ "$status" -ne 0 ]; then
            echo "  MISSED: server_probe ended with status $status"
            missed=1
        elif [ "$failed" -gt 0 ]; then
            echo "  MISSED: goal no failed click; clicks failed in $failed of its phases"
            missed=1
        else
            echo "  met: goal no failed click"
        fi
        continue
    fi
    if [ ! -x "$dir/$name" ]; then
        echo "  MISSED: $dir/$name is no benchmark of this tree"
        missed=1
        continue
    fi
    status=0
    "$dir/$name" --benchmark_out="$results/$name.json" --benchmark_out_format=json \
        >"$results/$name.txt" 2>&1 || status=$?
    if [ "$status" -ne 0 ] || [ ! -s "$results/$name.json" ]; then
        sed 's/^/  /' "$results/$name.txt"
        echo "  MISSED: $name ended with status $status"
        missed=1
        continue
    fi
    scripts/bench-judge.py "$results/$name.json" || missed=1
done
if [ "$missed" -ne 0 ]; then
    echo "bench: some goals were missed (MISSED above)." >&2
    exit 1
fi
echo "bench: every goal was met."
