#!/usr/bin/env bash
# Starts the built program on a virtual X display, finds its main window by
# its caption and closes it through the exit question: the program must end.
# That first start runs in the plain C locale, as on a system without LANG,
# whose captions must arrive right all the same.
# Then starts it with a sample plan on the command line, confirms the
# settings with Return and sees the model drawn; "閉じる" ends it.
# Usage: end_to_end.sh PROGRAM MODEL-SHOWN
set -euo pipefail
program=$1
model_shown=$2

if [ -z "${E2E_INSIDE_DISPLAY:-}" ]; then
  export E2E_INSIDE_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

# Its own runtime folder, so that no other running copy blocks the start.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
export QT_QPA_PLATFORM=xcb
# Japanese captions are searched for and sent as UTF-8, whatever the caller's locale.
export LC_ALL=C.UTF-8
unset LANGUAGE
# Under the leak checker: what the system's desktop bus library keeps is not ours.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

LC_ALL=C "$program" &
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

# Waits up to ten seconds for the program to end with success.
wait_for_end() {
  for _ in $(seq 100); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid" || fail "the program ended with status $?"
      return 0
    fi
    sleep 0.1
  done
  fail "the program did not end after $1"
}
wait_for_end "Yes"

"$program" "$(dirname "$program")/DATA/000001" &
pid=$!
settings=$(timeout 20 xdotool search --sync --onlyvisible --name "３Ｄ－ＣＧ設定" | head -n1) ||
  fail "the settings dialog did not appear for the plan of the command line"
xdotool windowfocus --sync "$settings"
xdotool key Return
window=$(xdotool search --onlyvisible --name "ＭＯＫＵＲＥＮ ３Ｄ－ＣＧ Ver" | head -n1)
[ -n "$window" ] || fail "no main window for the plan of the command line"
drawn=
for _ in $(seq 60); do
  if "$model_shown" "$window" >/dev/null; then
    drawn=1
    break
  fi
  sleep 0.5
done
[ -n "$drawn" ] || fail "no model was drawn after Return: $("$model_shown" "$window")"

# Started with a plan, the program ends with its view: "閉じる" is the first
# entry of the file menu that a view leaves enabled.
xdotool windowfocus --sync "$window"
xdotool key --delay 150 alt+f Down Return
wait_for_end "閉じる"
