#!/usr/bin/env bash
# Sets the machine up, builds the client and the room server (a release build
# with debug information, in build/release; CB_BUILD_DIR picks another) and
# runs the client. Arguments go to the client and replace only the defaults
# they name:
#   --device-id run-sh-device   unless --device-id is given
#   --exit-on-scene Menu        unless --exit-on-scene or --script is given (a
#                               script ends the run with its own quit)
#   --timeout 60                unless --timeout is given
# CB_RUN_NO_BUILD=1 skips the setup and the build (the client is built).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${CB_BUILD_DIR:-$here/build/release}"
if [[ "${CB_RUN_NO_BUILD:-}" != 1 ]]; then
  bash "$here/scripts/setup.sh"
  bash "$here/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo --target carbattle roomserver
fi

given() {
  local name="$1"; shift
  local arg
  for arg in "$@"; do [[ "$arg" == "$name" ]] && return 0; done
  return 1
}
defaults=()
given --device-id "$@" || defaults+=(--device-id run-sh-device)
given --script "$@" || given --exit-on-scene "$@" || defaults+=(--exit-on-scene Menu)
given --timeout "$@" || defaults+=(--timeout 60)
exec "$build/cmd/carbattle/carbattle" "${defaults[@]}" "$@"
