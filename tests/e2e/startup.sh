#!/usr/bin/env bash
# The real program on a virtual X server: on a first run it comes up with its
# main window and the tips; without its board picture it stops at an "Error"
# box and leaves no settings file behind.
# Usage: startup.sh <folder of the built program>
set -euo pipefail

bin=$(cd "${1:?usage: startup.sh <bin-dir>}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")

source "$(dirname "$0")/support/xserver.sh"
if [[ "${2:-}" != --inside ]]; then
  exec xvfb-run -a -n "$(xvfb_number "$0")" -s "-screen 0 800x600x24" bash "$here" "$bin" --inside
fi

export QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0
work=$(mktemp -d)
pid=
cleanup() {
  local status=$?
  if [[ -n "$pid" ]]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# A copy of the program in a folder of its own, as a player would install it.
install_copy() {
  mkdir -p "$1"
  cp "$bin/rovu" "$1/"
  cp -r "$bin/Bitmaps" "$bin/RovuTips.tip" "$1/"
}

windows() { xwininfo -root -tree 2>/dev/null || true; }

# Waits up to 30 s for a top-level window with this exact title.
wait_for_window() {
  for _ in $(seq 150); do
    windows | grep -q "\"$1\": (\"rovu\"" && return 0
    kill -0 "$pid" 2>/dev/null || fail "rovu ended before showing \"$1\""
    sleep 0.2
  done
  fail "no window \"$1\""
}

stop() { kill "$pid"; wait "$pid" 2>/dev/null || true; pid=; }

# First run: the main window, then the tips it opens for a new player.
install_copy "$work/game"
(cd "$work/game" && exec ./rovu) & pid=$!
wait_for_window "Rovu"
wait_for_window "Today's Tip"
# A loaded machine maps the windows before it paints them: look again for a while.
for _ in $(seq 50); do
  import -window root "$work/screen.png"
  colours=$(convert "$work/screen.png" -format %k info:)
  ((colours > 50)) && break
  sleep 0.1
done
((colours > 50)) || fail "the screen shows only $colours colours"
stop
echo "ok: main window and tips"

# No board picture: the Error box, no main window, no settings file.
install_copy "$work/broken"
rm "$work/broken/Bitmaps/Board.bmp"
(cd "$work/broken" && exec ./rovu) & pid=$!
wait_for_window "Error"
windows | grep -q '"Rovu": ("rovu"' && fail "the main window came up without its board"
stop
[[ ! -e "$work/broken/Rovu.ini" ]] || fail "Rovu.ini was written"
echo "ok: missing picture"
echo "2 passed, 0 failed"
