#!/usr/bin/env bash
# Sets the machine up, builds everything and runs every test.
# Usage: test.sh [--build-only]
#   --build-only: set up and build, run no test (CI builds first, then runs
#   this script again, whose build then has nothing left to do).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_only=false
case "${1:-}" in
  "") ;;
  --build-only) build_only=true ;;
  *) echo "test.sh: unknown option \"$1\" (the only one is --build-only)" >&2; exit 2 ;;
esac
bash "$here/scripts/setup.sh"
build="${CB_BUILD_DIR:-$here/build/release}"
werror=OFF
[[ "${CI:-}" == "true" ]] && werror=ON
bash "$here/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCB_WERROR="$werror"
$build_only && exit 0
# The shipped scripts' runs (label "scripts") play live rooms whose bots move
# on the servers' clock, so one is run again, up to three times in all, when
# it fails; every other test runs once.
ctest --test-dir "$build" --output-on-failure -j "${CB_JOBS:-$(nproc)}" -LE scripts
ctest --test-dir "$build" --output-on-failure -j "${CB_JOBS:-$(nproc)}" -L scripts --repeat until-pass:3
