#!/usr/bin/env bash
# Installs the Debian packages the project builds and tests with; only missing ones are fetched.
# "setup-deps.sh fuzz" adds clang and its libFuzzer runtime, which only the fuzz step needs.
set -euo pipefail
pkgs=(build-essential cmake ninja-build pkg-config
      libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
      libbox2d-dev libsqlite3-dev libsodium-dev nlohmann-json3-dev libfmt-dev
      fonts-dejavu-core librsvg2-bin
      libgtest-dev libgmock-dev libbenchmark-dev)
if [ "${1:-}" = fuzz ]; then
  pkgs+=(clang libclang-rt-14-dev)
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
