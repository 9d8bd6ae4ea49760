#!/usr/bin/env python3
# Judges one benchmark's figures: bench-judge.py <Google Benchmark JSON output>. Prints each case
# with its figure, floor and goal, and exits 1 where a case misses its goal (median_us > goal_us).
import json
import sys

cases = json.load(open(sys.argv[1]))["benchmarks"]
judged = ("median_us", "floor_us", "goal_us")
# What Google Benchmark reports of every case; the rest are the case's own counters.
standard = {"family_index", "per_family_instance_index", "repetitions", "repetition_index",
            "threads", "iterations", "real_time", "cpu_time"}
missed = False
for case in cases:
    name = case["name"]
    if case.get("error_occurred"):
        print(f"  {name}: skipped: {case.get('error_message', '')}")
        continue
    if "median_us" in case:
        line = f"  {name}: median {case['median_us']:.1f} µs"
    else:
        line = f"  {name}: {case['real_time']:.1f} {case['time_unit']}"
    if "floor_us" in case:
        line += f", floor {case['floor_us']:.1f} µs"
    if "goal_us" in case:
        if "median_us" not in case:
            line += f", goal {case['goal_us']:.1f} µs: MISSED, the case reports no median_us"
            missed = True
        elif case["median_us"] > case["goal_us"]:
            line += f", goal {case['goal_us']:.1f} µs: MISSED"
            missed = True
        else:
            line += f", goal {case['goal_us']:.1f} µs: met"
    else:
        line += ", no goal"
    others = [f"{key} {value:.6g}" for key, value in case.items()
              if key not in standard and key not in judged and isinstance(value, (int, float)) and
              not isinstance(value, bool)]
    if others:
        line += " (" + ", ".join(others) + ")"
    print(line)
sys.exit(1 if missed else 0)
