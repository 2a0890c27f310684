#!/usr/bin/env bash
# Sets the machine up, builds everything and runs every test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
build="${CB_BUILD_DIR:-$here/build/release}"
werror=OFF
[[ "${CI:-}" == "true" ]] && werror=ON
bash "$here/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCB_WERROR="$werror"
ctest --test-dir "$build" --output-on-failure -j "${CB_JOBS:-$(nproc)}"
