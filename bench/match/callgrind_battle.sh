#!/usr/bin/env bash
# Runs the team battle benchmark under callgrind and prints the instructions
# of its measured part (every thread: the benchmark zeroes the counts when the
# measure starts and dumps them when it ends) per simulated second.
# Usage: callgrind_battle.sh [team_battle_bench] (default: build/release's)
# Prints: instructions, sim_s, instructions_per_sim_s; keeps the callgrind
# files in the folder it names.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
bench="${1:-$here/build/release/bench/match/team_battle_bench}"
out="$(mktemp -d "${TMPDIR:-/tmp}/callgrind_battle.XXXXXX")"
valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.out" \
  "$bench" --benchmark_out="$out/bench.json" --benchmark_out_format=json >"$out/bench.txt" 2>"$out/valgrind.txt"
# The dump the benchmark asked for is the first numbered one; the file
# without a number holds what ran after it.
dump="$out/callgrind.out.1"
[[ -f "$dump" ]] || { echo "callgrind_battle: no measured dump in $out" >&2; exit 1; }
instructions="$(awk '/^(summary|totals):/ {print $2; exit}' "$dump")"
sim="$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["benchmarks"][0]["sim_s"])' "$out/bench.json")"
echo "instructions $instructions"
echo "sim_s $sim"
python3 -c 'import sys; print("instructions_per_sim_s %.0f" % (float(sys.argv[1]) / float(sys.argv[2])))' "$instructions" "$sim"
echo "files: $out"
