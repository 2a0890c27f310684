#!/usr/bin/env bash
# Installs what the client needs on a Debian 12 machine (run as root).
# Idempotent: installs only missing packages, and runs npm ci only when the
# lock file changed since the last install.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# libcurl-dev: the tests' control calls to the stand-in server (the client's
# own web requests use Boost.Beast and OpenSSL).
packages=(
  build-essential cmake ninja-build pkg-config ccache openssl lld
  libboost-dev libssl-dev nettle-dev nlohmann-json3-dev libsimdjson-dev rapidjson-dev libbullet-dev librecast-dev
  libcurl4-openssl-dev googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang-format clang-tidy clang llvm python3
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The machine's own node brings its npm; Debian's npm would pull an older node.
command -v node >/dev/null 2>&1 || missing+=(nodejs npm)

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}" >/dev/null
fi

if [[ -f "$here/server/package-lock.json" ]]; then
  stamp="$here/server/node_modules/.lock-stamp"
  if [[ ! -f "$stamp" ]] || ! cmp -s "$stamp" "$here/server/package-lock.json"; then
    (cd "$here/server" && npm ci --no-audit --no-fund --loglevel=error)
    cp "$here/server/package-lock.json" "$stamp"
  fi
fi
