#!/usr/bin/env bash
# Measures clean builds with an empty compiler cache: wall time, CPU time
# (user + system, which moves little with machine load), the build folder's
# size and the ten slowest steps from ninja's log.
# (The slowest steps are cut with sed, which reads to the end: head would
# close the pipe early and pipefail would end the script.)
# Each build is CI's own, warnings as errors included.
# Usage: bench/build/clean_build.sh [jobs] [release|ci_release|asan|tsan|all]
#   release:    the README's test build (RelWithDebInfo, every target)
#   ci_release: CI's release build (the same, in unity batches)
#   asan:       CI's sanitizer build (clang, Debug, AddressSanitizer + UBSan, unity batches)
#   tsan:       CI's thread-sanitizer build (the threaded suites only, at -O1)
#   all (the default): CI's three, one after another.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
jobs="${1:-}"
which="${2:-all}"
[[ -n "$jobs" ]] && export CB_JOBS="$jobs"
export CCACHE_DISABLE=1

measure() {
  local name="$1"; shift
  local dir
  dir="$(mktemp -d /tmp/carbattle-clean-build.XXXXXX)"
  echo "== $name: clean build in $dir (jobs: ${CB_JOBS:-from scripts/build.sh}, options: $*)"
  local TIMEFORMAT="%R %U %S"
  { time bash "$here/scripts/build.sh" "$dir" "$@" >"$dir.log" 2>&1; } 2>"$dir.time" || {
    tail -20 "$dir.log"; rm -rf "$dir" "$dir.log" "$dir.time"; exit 1; }
  local wall user system
  read -r wall user system <"$dir.time"
  awk -v n="$name" -v w="$wall" -v u="$user" -v s="$system" -v f="$(du -sh "$dir" | cut -f1)" \
    'BEGIN { printf "%s: wall %.0f s, CPU %.0f s (user %.0f s, system %.0f s), folder %s\n", n, w, u + s, u, s, f }'
  echo "slowest steps (seconds, output):"
  awk -F'\t' 'NR > 1 { printf "%8.1f  %s\n", ($2 - $1) / 1000, $4 }' "$dir/.ninja_log" | sort -rn | sed -n 1,10p
  echo "step time by top folder (seconds; the game, engine, platform, tests, ...):"
  awk -F'\t' 'NR > 1 { split($4, part, "/"); t[part[1]] += ($2 - $1) / 1000 }
    END { for (f in t) printf "%8.0f  %s\n", t[f], f }' "$dir/.ninja_log" | sort -rn
  rm -rf "$dir" "$dir.log" "$dir.time"
}

case "$which" in
  release) measure release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCB_WERROR=ON ;;
  ci_release|all) measure ci_release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCB_WERROR=ON -DCB_UNITY=ON ;;&
  asan|all) measure asan -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DCB_SANITIZE=ON -DCB_WERROR=ON \
              -DCB_BENCH=OFF -DCB_UNITY=ON ;;&
  tsan|all) measure tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
              -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG -Wno-maybe-uninitialized" \
              -DCB_SANITIZE=thread -DCB_WERROR=ON -DCB_BENCH=OFF -DCB_UNITY=ON --target threaded_tests ;;
  ci_release|asan|tsan) ;;
  *) echo "clean_build: unknown build \"$which\" (release, ci_release, asan, tsan or all)" >&2; exit 2 ;;
esac
