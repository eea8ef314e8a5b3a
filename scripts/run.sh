#!/usr/bin/env bash
# Builds the program with its sample program folder and starts it.
# Arguments are handed to the program (a plan: folder/plan-number).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh program
# Checked before the build, so that a machine without a display learns it at once.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  {
    echo "Mrn3d needs a graphical display, and none is set (DISPLAY and WAYLAND_DISPLAY are empty)."
    echo "Start it from a desktop session, or on a machine without one on a virtual display:"
    echo
    if command -v xvfb-run >/dev/null; then
      echo "    xvfb-run ./scripts/run.sh"
    else
      echo "    ./scripts/install-deps.sh display && xvfb-run ./scripts/run.sh"
    fi
  } >&2
  exit 1
fi

# Only the program and its program folder: the tests and benchmarks are test.sh's,
# so a new build folder leaves them out, and one that test.sh made keeps them.
testing=$(sed -n 's/^BUILD_TESTING:BOOL=//p' build/default/CMakeCache.txt 2>/dev/null || true)
cmake --preset default -DBUILD_TESTING="${testing:-OFF}" >/dev/null
cmake --build --preset default --target Mrn3d mrn3d_appdir_files
exec build/default/app/Mrn3d "$@"
