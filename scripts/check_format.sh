#!/usr/bin/env bash
# Checks C++ formatting against the root .clang-format, and the scene,
# screen, template and animator descriptions against one key a line
# (scripts/format_descriptions.py), without changing files.
# Usage: check_format.sh [BASE]
#   BASE given: the C++ files changed since that git revision; otherwise every
#   tracked C++ file (the descriptions are always all checked). Prints each
#   file that differs and exits 1 if any does.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
clang_format="${CLANG_FORMAT:-clang-format}"
command -v "$clang_format" >/dev/null || { echo "check_format: $clang_format not found (run scripts/setup.sh)" >&2; exit 2; }
differ=$(bash scripts/cpp_files.sh "${1:-}" |
  xargs -r -d '\n' -n 1 -P "$(nproc)" sh -c '"$1" --style=file "$2" | cmp -s "$2" - || echo "$2"' _ "$clang_format" |
  sort)
status=0
if [[ -n "$differ" ]]; then
  echo "check_format: these files differ from the project's format (fix with scripts/format.sh):"
  echo "$differ" | sed 's/^/  /'
  status=1
fi
python3 scripts/format_descriptions.py --check || status=1
[[ $status -eq 0 ]] && echo "check_format: ok"
exit $status
