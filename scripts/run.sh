#!/usr/bin/env bash
# Builds the program with its sample program folder and starts it.
# Arguments are handed to the program (a plan: folder/plan-number).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
exec build/default/app/Mrn3d "$@"
