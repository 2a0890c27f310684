#!/usr/bin/env bash
# Sets the machine up, builds the client and the room server (a release build
# with debug information, in build/release) and runs the client. Arguments go
# to the client and replace only the defaults they name:
#   --device-id run-sh-device            unless --device-id is given
#   --exit-on-scene Menu --timeout 60    unless a --script, --exit-on-scene or
#                                        --timeout of its own is given
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
build="${CB_BUILD_DIR:-$here/build/release}"
bash "$here/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo --target carbattle roomserver

given() {
  local name="$1"; shift
  local arg
  for arg in "$@"; do [[ "$arg" == "$name" ]] && return 0; done
  return 1
}
defaults=()
given --device-id "$@" || defaults+=(--device-id run-sh-device)
if ! given --script "$@" && ! given --exit-on-scene "$@" && ! given --timeout "$@"; then
  defaults+=(--exit-on-scene Menu --timeout 60)
fi
exec "$build/cmd/carbattle/carbattle" "${defaults[@]}" "$@"
