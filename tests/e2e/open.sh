#!/usr/bin/env bash
# A file named on the command line, as the desktop's "open with" passes it: a
# saved game comes up in progress with its name in the caption, also when
# its name and the program's folder are not UTF-8; a corrupt one shows Load's
# message and leaves the program at its normal start. Also the command
# line's own --version and --help.
# Usage: open.sh <folder of the built program>
# With ROVU_SCREENSHOTS set to a folder, the opened game's screen is kept there.
set -euo pipefail

bin=$(cd "${1:?usage: open.sh <bin-dir>}" && pwd)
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

windows() { xwininfo -root -tree 2>/dev/null || true; }
has_window() { windows | grep -q "\"$1\": (\"rovu\""; }
wait_for_window() {  # up to 30 s
  for _ in $(seq 150); do
    has_window "$1" && return 0
    kill -0 "$pid" 2>/dev/null || fail "rovu ended before showing \"$1\""
    sleep 0.2
  done
  fail "no window \"$1\""
}
stop() { kill "$pid"; wait "$pid" 2>/dev/null || true; pid=; }

# --- The command line itself ----------------------------------------------
# (these two need no display)
version=$(env -u DISPLAY "$bin/rovu" --version)
[[ "$version" =~ ^rovu\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed: $version"
help=$(env -u DISPLAY "$bin/rovu" --help)
[[ "$help" == *'[file]'* ]] || fail "--help does not mention the file"
"$bin/rovu" one.rov two.rov 2>/dev/null && fail "two files were accepted"
echo "ok: --version, --help"

# A copy of the program that starts without the tips, and a game to open.
mkdir -p "$work/game"
cp "$bin/rovu" "$work/game/"
cp -r "$bin/Bitmaps" "$bin/RovuTips.tip" "$work/game/"
printf '[Options]\nTipsAtStartup=0\n' >"$work/game/Rovu.ini"
"$bin/make-saved-game" "$work/game.rov" >/dev/null
[[ -s "$work/game.rov" ]] || fail "no saved game was made"

# --- A saved game, named relative to the current folder ---------------------
(cd "$work" && exec game/rovu game.rov) & pid=$!
wait_for_window "Rovu - game.rov"
# Painted once the board's many colours are on the screen (a busy machine
# may take a while after the window is mapped).
for _ in $(seq 25); do
  sleep 0.4
  import -window root "$work/opened.png"
  colours=$(convert "$work/opened.png" -format %k info:)
  ((colours > 50)) && break
done
((colours > 50)) || fail "the screen shows only $colours colours"
if [[ -n "${ROVU_SCREENSHOTS:-}" ]]; then cp "$work/opened.png" "$ROVU_SCREENSHOTS/opened-from-the-command-line.png"; fi
stop
echo "ok: the saved game opens in progress"

# --- Names that are not UTF-8 ---------------------------------------------
# A copy in a folder named in Latin-1 starts, and opens a game named so too.
latin1=$(printf '\351t\351')
mkdir -p "$work/$latin1"
cp -r "$work/game/." "$work/$latin1/"
cp "$work/game.rov" "$work/$latin1.rov"
(cd "$work" && exec "./$latin1/rovu" "$latin1.rov") & pid=$!
wait_for_window 'Rovu - .*t.*\.rov'
has_window "Error" && fail "a message came up"
stop
echo "ok: Latin-1 names of the program's folder and of the game"

# --- A corrupt file: Load's message, then the normal start ------------------
printf 'Rovu31 is not quite the signature' >"$work/bad.rov"
(cd "$work" && exec game/rovu bad.rov) & pid=$!
wait_for_window "Error"
has_window "Rovu" || fail "no main window behind the message"
# Return closes the message; pressed again if a busy machine lost it.
for _ in 1 2 3; do
  id=$(xdotool search --name '^Error$' | head -1)
  [[ -n "$id" ]] || break
  xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
  sleep 0.3
  xdotool key Return
  for _ in $(seq 25); do has_window "Error" || break; sleep 0.2; done
  has_window "Error" || break
done
has_window "Error" && fail "the message did not close"
has_window "Rovu" || fail "the main window went with the message"
windows | grep -q '"Rovu - ' && fail "the corrupt file named the window"
stop
echo "ok: a corrupt file is refused"
echo "4 passed, 0 failed"
