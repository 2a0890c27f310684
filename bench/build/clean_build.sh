#!/usr/bin/env bash
# Measures a clean build of the whole tree with an empty compiler cache:
# wall time, CPU time (user + system, which moves little with machine load)
# and the ten slowest compile steps from ninja's log.
# Usage: bench/build/clean_build.sh [jobs] [cmake options...]
# (default: the job count scripts/build.sh picks, a RelWithDebInfo build).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
jobs="${1:-}"
[[ $# -gt 0 ]] && shift
[[ $# -eq 0 ]] && set -- -DCMAKE_BUILD_TYPE=RelWithDebInfo
dir="$(mktemp -d /tmp/carbattle-clean-build.XXXXXX)"
trap 'rm -rf "$dir"' EXIT

export CCACHE_DISABLE=1
[[ -n "$jobs" ]] && export CB_JOBS="$jobs"
TIMEFORMAT="wall %R s, user %U s, system %S s"
echo "clean build in $dir (jobs: ${CB_JOBS:-from scripts/build.sh}, options: $*)"
time bash "$here/scripts/build.sh" "$dir" "$@" >"$dir.log" 2>&1 || { tail -20 "$dir.log"; exit 1; }
rm -f "$dir.log"

echo "slowest steps (seconds, output):"
awk -F'\t' 'NR > 1 { printf "%8.1f  %s\n", ($2 - $1) / 1000, $4 }' "$dir/.ninja_log" | sort -rn | head -10
