#!/usr/bin/env bash
# Two copies of the game on one settings file, each changing a setting of its
# own: both changes are in the file at the end, whichever copy ends first,
# and so is the player's own line.
# Usage: two-copies.sh <folder of the built program>
set -euo pipefail

source "$(dirname "$0")/support/desktop.sh"

start_window_manager
install_copy "$work/game" "$(printf '%s\n' '[Options]' 'TipsAtStartup=0' '; kept by hand')"
ini=$work/game/Rovu.ini

# Starts one more copy; sets copy_pid and copy_window.
start_copy() {
  (cd "$work" && exec "$work/game/rovu") &
  copy_pid=$!
  copy_window=
  for _ in $(seq 200); do
    copy_window=$(xdotool search --all --onlyvisible --pid "$copy_pid" --name '^Rovu$' 2>/dev/null | tail -1 || true)
    [[ -n "$copy_window" ]] && return 0
    kill -0 "$copy_pid" 2>/dev/null || fail "a copy ended as it started"
    sleep 0.1
  done
  fail "no window for the copy $copy_pid"
}

# Keys for one copy: its window is made the active one first, and seen to
# be, as a newly mapped window may take the focus a moment later.
to_copy() {  # window keys...
  for _ in $(seq 20); do
    xdotool windowactivate --sync "$1" 2>/dev/null || true
    sleep 0.2
    [[ "$(xdotool getactivewindow 2>/dev/null)" == "$1" ]] && break
  done
  [[ "$(xdotool getactivewindow 2>/dev/null)" == "$1" ]] || fail "the copy's window does not take the focus"
  key "${@:2}"
  sleep 0.3
}

end_copy() {  # pid window
  to_copy "$2" alt+F4
  for _ in $(seq 100); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$1" 2>/dev/null && fail "a copy did not end"
  local status=0
  wait "$1" || status=$?
  ((status == 0)) || fail "a copy ended with status $status"
}

value_of() { sed -n "s/^$1=//p" "$ini"; }

# Each round: the first copy toggles Show Numbers (Ctrl+N), the second the
# automation (Ctrl+U); then they end in the given order.
round() {  # first-to-end numbers playing
  start_copy
  local pid_a=$copy_pid window_a=$copy_window
  start_copy
  local pid_b=$copy_pid window_b=$copy_window
  pid=$pid_b  # the support's clean-up ends it if the round fails
  sleep 1  # the window manager settles the newest window's focus
  to_copy "$window_a" ctrl+n
  to_copy "$window_b" ctrl+u
  if [[ $1 == a ]]; then
    end_copy "$pid_a" "$window_a"
    end_copy "$pid_b" "$window_b"
  else
    end_copy "$pid_b" "$window_b"
    end_copy "$pid_a" "$window_a"
  fi
  pid=
  [[ "$(value_of Enumerate)" == "$2" ]] || fail "Enumerate=$(value_of Enumerate), not $2 (first to end: $1)"
  [[ "$(value_of Playing)" == "$3" ]] || fail "Playing=$(value_of Playing), not $3 (first to end: $1)"
  grep -qx '; kept by hand' "$ini" || fail "the player's line is gone"
  echo "ok: both changes kept, copy $1 ending first"
}

round a 1 0
round b 0 1
echo "2 passed, 0 failed"
