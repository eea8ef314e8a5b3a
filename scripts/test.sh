#!/usr/bin/env bash
# Builds and runs every test twice: optimised, then under AddressSanitizer and
# UndefinedBehaviorSanitizer. The last lines printed are CTest's summary.
# Arguments are handed to both CTest runs (for example -j4, or -R and a name).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh tests

for preset in default sanitize; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done
ctest --preset default "$@"
ctest --preset sanitize "$@"
