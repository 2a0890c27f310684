#!/usr/bin/env bash
# Runs clang-tidy (root .clang-tidy) on changed .cpp files.
# Usage: tidy.sh [BASE]
#   BASE given: the .cpp files changed since that git revision; otherwise every
#   tracked .cpp file. Uses compile_commands.json of CB_BUILD_DIR (default
#   build/release, configured by scripts/build.sh). Exits 1 on any finding.
#   Each file takes a few seconds; files that include Boost.Beast take longer.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
build="${CB_BUILD_DIR:-$here/build/release}"
clang_tidy="${CLANG_TIDY:-clang-tidy}"
command -v "$clang_tidy" >/dev/null || { echo "tidy: $clang_tidy not found (run scripts/setup.sh)" >&2; exit 2; }
[[ -f "$build/compile_commands.json" ]] || { echo "tidy: no $build/compile_commands.json (build first)" >&2; exit 2; }
jobs="${CB_JOBS:-$(nproc)}"
# The fuzz targets are built only with clang and are not in a GCC build's database.
mapfile -t files < <(bash scripts/cpp_files.sh "${1:-}" '*.cpp' | grep -v '/fuzz/' || true)
((${#files[@]})) || { echo "tidy: no changed .cpp files"; exit 0; }
echo "tidy: ${#files[@]} file(s), $jobs at a time"
log="$(mktemp -d)"
trap 'rm -rf "$log"' EXIT
# GCC-only warning flags in the database are unknown to clang: ignore them.
# Only headers of this source tree are reported, never the libraries'.
printf '%s\n' "${files[@]}" | xargs -d '\n' -n 1 -P "$jobs" sh -c '
  out="$1/$(echo "$5" | tr / _).log"
  "$2" -p "$3" --quiet --header-filter="^$4/" --extra-arg=-Wno-unknown-warning-option "$5" >"$out" 2>&1 ||
    echo "$5" >>"$1/failed"' _ "$log" "$clang_tidy" "$build" "$here"
cat "$log"/*.log | grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' || true
if [[ -s "$log/failed" ]] || grep -q -E ': (warning|error):' "$log"/*.log; then
  echo "tidy: findings in $(grep -l -E ': (warning|error):' "$log"/*.log | wc -l) file(s)"
  exit 1
fi
echo "tidy: ok"
