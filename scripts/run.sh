#!/usr/bin/env bash
# Sets the machine up, builds the client and runs it. Arguments go to the client.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
build="${CB_BUILD_DIR:-$here/build/release}"
bash "$here/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# Without arguments: against the stand-in servers, up to the signed-in menu.
if [ "$#" -eq 0 ]; then
  set -- --device-id "run-sh-device" --exit-on-scene Menu --timeout 60
fi
exec "$build/cmd/carbattle/carbattle" "$@"
