#!/usr/bin/env bash
# Lists tracked C++ files, one a line, relative to the source root.
# Usage: cpp_files.sh [BASE] [PATTERN...]
#   BASE given: only the files changed since that git revision (still present).
#   PATTERN: the file patterns (default: every C++ source and header).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
base="${1:-}"
shift || true
patterns=("$@")
((${#patterns[@]})) || patterns=('*.cpp' '*.hpp' '*.h' '*.cc' '*.hh')
if [[ -n "$base" ]]; then
  git rev-parse --verify --quiet "$base^{commit}" >/dev/null || { echo "unknown git revision: $base" >&2; exit 2; }
  # Committed changes since BASE plus what the working tree changed on top.
  git diff --name-only --diff-filter=d "$base" -- "${patterns[@]}"
else
  git ls-files -- "${patterns[@]}"
fi | sort -u | while read -r f; do [[ -f "$f" ]] && echo "$f"; done
