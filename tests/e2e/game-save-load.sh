#!/usr/bin/env bash
# Save during a game, quit, start the program again and Load: the position,
# the values in hand and the colour to move are as they were.
# Usage: game-save-load.sh <folder of the built program>
set -euo pipefail

source "$(dirname "$0")/support/desktop.sh"

start_window_manager
install_copy "$work/game" "$(fast_rules_ini Playing=0 TotalPegs=4 PegsOnStart=2)"
start_rovu "$work/game"
mkdir -p "$work/saves"
game=$work/saves/game.rov

new_game
# A few steps, until values are in hand: rolls by SPACE, the computer's moves too.
for ((i = 0; i < 40; ++i)); do
  key space
  sleep 0.3
done
key ctrl+a
answer_file_dialog "Save As" "$game"
expect_caption "Rovu - game.rov"
cp "$game" "$work/saved.rov"
read_state "$game"
echo "saved: colour $current, hand ${hand[*]:-none}, throws due $pending"
before=$("$bin/rovu-analyze" "$game")
quit_rovu

start_rovu "$work/game"
expect_caption "Rovu"
key ctrl+l
answer_file_dialog "Open" "$game"
expect_caption "Rovu - game.rov"
# Saved again as it now stands, the game is byte for byte the one saved.
save_now "$game" || fail "Save is unavailable after Load"
cmp "$game" "$work/saved.rov" || fail "the loaded game differs from the saved one"
[[ "$("$bin/rovu-analyze" "$game")" == "$before" ]] || fail "the moves in hand differ"
echo "ok: saved, quit, started again and loaded the same game"

# A dialog comes back where it was, however often it is shown.
places=()
for _ in 1 2 3; do
  key F4
  dialog=$(wait_for_window "^Computer's Playing Strength\$")
  sleep 0.3
  places+=("$(xwininfo -id "$dialog" | sed -n 's/.*Absolute upper-left \([XY]\): *//p' | tr '\n' ' ')")
  key Escape
  wait_for_no_window "^Computer's Playing Strength\$"
done
[[ "${places[0]}" == "${places[1]}" && "${places[1]}" == "${places[2]}" ]] ||
  fail "the dialog moved: ${places[*]}"
echo "ok: a dialog keeps its place"
quit_rovu
echo "2 passed, 0 failed"
