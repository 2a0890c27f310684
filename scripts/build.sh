#!/usr/bin/env bash
# Configures and builds one build folder.
# Usage: build.sh <dir> [cmake options...] [--target T...]
# Without --target every target is built; with it, only those (and what they
# need). Jobs: one per core, but no more than one per 2 GB of available
# memory (at least 1); CB_JOBS overrides. ccache shares its entries between
# build folders and worktrees (paths are taken relative to the source root)
# unless CCACHE_BASEDIR is already set. The sloppiness lets ccache cache the
# compilations that use a precompiled header.
# On a terminal the build tool shows its own progress line; elsewhere (a log,
# a pipe) it prints one line per step. A failed step prints the compiler's
# errors and the build ends with the tool's exit code.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$1"; shift
cmake_args=()
targets=()
while (($#)); do
  if [[ "$1" == "--target" ]]; then
    shift
    targets+=("$@")
    break
  fi
  cmake_args+=("$1")
  shift
done
default_jobs() {
  local cores mem_kb by_memory
  cores="$(nproc)"
  mem_kb="$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || true)"
  if [[ -z "$mem_kb" ]]; then echo "$cores"; return; fi
  by_memory=$((mem_kb / (2 * 1024 * 1024)))
  local jobs=$((cores < by_memory ? cores : by_memory))
  echo $((jobs < 1 ? 1 : jobs))
}
jobs="${CB_JOBS:-$(default_jobs)}"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$here}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros}"
if ! configure_log="$(cmake -S "$here" -B "$dir" -G Ninja "${cmake_args[@]}" 2>&1)"; then
  printf '%s\n' "$configure_log" >&2
  echo "build: configuring $dir failed" >&2
  exit 1
fi
echo "build: $dir with $jobs jobs${targets:+ (targets: ${targets[*]})}"
build_args=(--build "$dir" -j "$jobs")
((${#targets[@]})) && build_args+=(--target "${targets[@]}")
cmake "${build_args[@]}"
