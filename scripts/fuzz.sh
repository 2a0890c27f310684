#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang, every library they link
# instrumented for coverage with AddressSanitizer and UndefinedBehaviorSanitizer
# (build folder build/fuzz), then runs each target for a given time.
#
# Usage: fuzz.sh [SECONDS] [TARGET...]   run each target SECONDS (default 60); all targets by default
#        fuzz.sh seeds                    rewrite the room fuzzers' recorded seeds (from a scripted room)
#
# Each target starts from its committed corpus (tests/fuzz/<target>/corpus,
# read only) and keeps what it finds in build/fuzz/work/<target>. A crash, hang
# or sanitizer report stops that target and leaves the input in
# build/fuzz/findings/<target>/; once fixed, copy the input into the target's
# corpus so that the replay test keeps it fixed. FUZZ_PARALLEL targets run at
# once (default 4); FUZZ_FLAGS adds libFuzzer flags (e.g. -entropic=0, faster
# for the targets that build a world per input).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"

if [[ "${1:-}" == "seeds" ]]; then
  bash scripts/build.sh build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build/release --target fuzz_room_capture
  build/release/tests/fuzz/fuzz_room_capture tests/fuzz
  exit 0
fi

seconds="${1:-60}"
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then
  for corpus in tests/fuzz/*/corpus; do targets+=("$(basename "$(dirname "$corpus")")"); done
fi

command -v clang++ >/dev/null || { echo "fuzz: clang++ not found (run scripts/setup.sh)" >&2; exit 2; }
# Only the fuzz targets and what they link are built (not the tests).
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$here}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros}"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCB_FUZZ=ON -DCB_BENCH=OFF \
  >/dev/null
names=()
for t in "${targets[@]}"; do names+=("fuzz_$t"); done
cmake --build build/fuzz -j "${CB_JOBS:-$(nproc)}" --target "${names[@]}"

run_one() {
  local target="$1" seconds="$2" dict=()
  local work="build/fuzz/work/$target" findings="build/fuzz/findings/$target"
  mkdir -p "$work" "$findings"
  [[ -f "tests/fuzz/$target/$target.dict" ]] && dict=("-dict=tests/fuzz/$target/$target.dict")
  if ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "build/fuzz/tests/fuzz/fuzz_$target" "${dict[@]}" ${FUZZ_FLAGS:-} -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/" "$work" "tests/fuzz/$target/corpus" \
    >"build/fuzz/findings/$target.log" 2>&1; then
    echo "fuzz: $target: no finding ($(grep -o 'stat::number_of_executed_units: *[0-9]*' "build/fuzz/findings/$target.log" | grep -o '[0-9]*$') runs)"
  else
    echo "fuzz: $target: FINDING, see build/fuzz/findings/$target.log and $findings/"
    return 1
  fi
}
export -f run_one
printf '%s\n' "${targets[@]}" | xargs -P "${FUZZ_PARALLEL:-4}" -I{} bash -c 'run_one "$1" "$2"' _ {} "$seconds"
