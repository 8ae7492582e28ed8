#!/usr/bin/env bash
# The Auto Throw Dice dialog comes back where it was: shown by New Game,
# closed with Ok, and shown again with Ctrl+D, under a window manager that
# frames it.
# Usage: auto-dice-place.sh <folder of the built program>
set -euo pipefail

source "$(dirname "$0")/support/desktop.sh"

start_window_manager
# The dialog comes with New Game.
install_copy "$work/game" "$(fast_rules_ini Playing=0 | sed 's/^AutoShowAutoDice=0$/AutoShowAutoDice=1/')"
start_rovu "$work/game"

# Where the dialog stands, once it is shown; closed then with the key given.
place_then() {  # key
  local dialog
  dialog=$(wait_for_window '^Automatic Dice$')
  sleep 0.5
  places+=("$(xwininfo -id "$dialog" | sed -n 's/.*Absolute upper-left \([XY]\): *//p' | tr '\n' ' ')")
  xdotool windowactivate --sync "$dialog" 2>/dev/null || true
  key "$1"
  wait_for_no_window '^Automatic Dice$'
}

places=()
key F2
wait_for_window '^Select Game Type$' >/dev/null
key Return
place_then Return  # Ok
for closing in Return Escape Return; do
  key ctrl+d
  place_then "$closing"
done
for place in "${places[@]}"; do
  [[ "$place" == "${places[0]}" ]] || fail "the dialog moved: ${places[*]}"
done
echo "ok: the Auto Throw Dice dialog keeps its place (${places[0]})"
quit_rovu
echo "1 passed, 0 failed"
