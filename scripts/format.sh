#!/usr/bin/env bash
# Formats every tracked C++ file in place with the root .clang-format, and
# every description of content/ one key a line.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
clang_format="${CLANG_FORMAT:-clang-format}"
bash scripts/cpp_files.sh | xargs -r -d '\n' -n 50 -P "$(nproc)" "$clang_format" -i --style=file
python3 scripts/format_descriptions.py
