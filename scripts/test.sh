#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the release preset, then the
# ASan + UBSan preset; then the fuzz targets for a few seconds each and a short soak.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
jobs=$(nproc)
for preset in release asan; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
echo "== fuzz"
scripts/fuzz.sh 5
echo "== soak"
scripts/soak.sh 0.05
