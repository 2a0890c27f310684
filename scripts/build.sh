#!/usr/bin/env bash
# Configures and builds one build folder. Usage: build.sh <dir> [cmake options...]
# Jobs: one per core, but no more than one per 2 GB of available memory (at
# least 1); CB_JOBS overrides. ccache shares its entries between build folders
# and worktrees (paths are taken relative to the source root) unless
# CCACHE_BASEDIR is already set. The sloppiness lets ccache cache the
# compilations that use a precompiled header.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$1"; shift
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
cmake -S "$here" -B "$dir" -G Ninja "$@" >/dev/null
cmake --build "$dir" -j "$jobs"
