#!/usr/bin/env bash
# Starts the built program on a virtual X display, finds its main window by
# its caption and closes it through the exit question: the program must end.
# Usage: end_to_end.sh PROGRAM
set -euo pipefail
program=$1

if [ -z "${E2E_INSIDE_DISPLAY:-}" ]; then
  export E2E_INSIDE_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

# Its own runtime folder, so that no other running copy blocks the start.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
export QT_QPA_PLATFORM=xcb
# Under the leak checker: what the system's desktop bus library keeps is not ours.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

"$program" &
pid=$!

fail() {
  echo "end_to_end: $*" >&2
  kill "$pid" 2>/dev/null || true
  exit 1
}

window=$(timeout 20 xdotool search --sync --onlyvisible --name "ＭＯＫＵＲＥＮ ３Ｄ－ＣＧ Ver" | head -n1) ||
  fail "no main window appeared"

# The exit entry is the last entry of the file menu; then Yes to the question.
xdotool windowfocus --sync "$window"
xdotool key --delay 150 alt+f Up Return
question=$(timeout 10 xdotool search --sync --onlyvisible --name "ＭＯＫＵＲＥＮ ３Ｄ の終了" | head -n1) ||
  fail "the exit question did not appear"
xdotool windowfocus --sync "$question"
xdotool key --delay 150 alt+y

for _ in $(seq 100); do
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    exit $?
  fi
  sleep 0.1
done
fail "the program did not end after Yes"
