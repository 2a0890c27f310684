#!/usr/bin/env bash
# Sets the machine up, builds the client and runs it. Arguments go to the client.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"
build="${CB_BUILD_DIR:-$here/build/release}"
bash "$here/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
exec "$build/cmd/carbattle/carbattle" "$@"
