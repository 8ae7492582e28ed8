#!/usr/bin/env bash
# Taking back and asking before a game is lost, through the real window:
# a move taken back with Ctrl+Z saves byte for byte as the game saved before
# it; New Game during a changed game asks whether to save it, and Cancel keeps
# the game; so does closing the window.
# Usage: take-back.sh <folder of the built program>
set -euo pipefail

source "$(dirname "$0")/support/desktop.sh"

start_window_manager
install_copy "$work/game" "$(fast_rules_ini Playing=0)"
start_rovu "$work/game"
mkdir -p "$work/saves"
game=$work/saves/game.rov

new_game_saved_as "$game"

# Until Red (the person) holds a value it can move with.
for ((steps = 0; ; ++steps)); do
  ((steps < 200)) || fail "Red never had a move"
  save_now "$game" || fail "the game ended early"
  read_state "$game"
  if ((pending == 0 && types[current] == 1)) && first_move "$game"; then break; fi
  key space
  sleep 0.25
done
cp "$game" "$work/before.rov"

move() {
  click_cell "$move_from"
  click_slot "$move_slot"
  click_cell "$move_to"
  sleep 0.2
}
move
save_now "$game"
cmp -s "$game" "$work/before.rov" && fail "the move changed nothing"
cp "$game" "$work/moved.rov"
key ctrl+z
sleep 0.2
save_now "$game"
cmp "$game" "$work/before.rov" || fail "the game taken back differs from the one saved before the move"
echo "ok: a move taken back saves as the game before it"

# The move again, unsaved: New Game asks, and Cancel (Esc) keeps the game.
move
key F2
wait_for_window '^Save Game$' >/dev/null
key Escape
wait_for_no_window '^Save Game$'
sleep 0.5
xdotool search --onlyvisible --name '^Select Game Type$' >/dev/null 2>&1 && fail "New Game went on after Cancel"
# Closing asks too; Cancel keeps the window.
key alt+F4
wait_for_window '^Save Game$' >/dev/null
key Escape
wait_for_no_window '^Save Game$'
sleep 0.3
kill -0 "$pid" 2>/dev/null || fail "the window closed after Cancel"
save_now "$game"
cmp "$game" "$work/moved.rov" || fail "the game changed after Cancel"
echo "ok: New Game and closing ask about a changed game, and Cancel keeps it"
quit_rovu  # saved just now: nothing to ask
echo "2 passed, 0 failed"
