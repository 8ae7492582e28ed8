#!/usr/bin/env bash
# A game's history through the real window: the move list beside the board
# follows the game; choosing an earlier turn shows that position and Esc
# brings the game back; saved, closed and loaded, the move list is back.
# Usage: history.sh <folder of the built program> [screenshot.png]
set -euo pipefail

source "$(dirname "$0")/support/desktop.sh"
shot=${3:-}

start_window_manager
install_copy "$work/game" "$(fast_rules_ini Playing=0 TotalPegs=2 PegsOnStart=1 "[Display]" AnimateMoves=0 "[History]" ShowMoveList=1)"
start_rovu "$work/game"
mkdir -p "$work/saves"
game=$work/saves/game.rov
new_game_saved_as "$game"

# Some turns: the person's moves by clicks, every other step by SPACE.
for ((steps = 0; steps < 60; ++steps)); do
  save_now "$game" || fail "the game ended early"
  read_state "$game"
  if ((pending == 0 && types[current] == 1)) && first_move "$game"; then
    click_cell "$move_from"
    click_slot "$move_slot"
    click_cell "$move_to"
  else
    key space
  fi
  sleep 0.2
done
save_now "$game"

# The board in the main window; the move list is a window of its own beside it.
dock=$(wait_for_window '^Moves$')
board() { convert "$1" -crop "409x409+16+$((8 + menu_height))" +repage "$2"; }
same() { [[ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" == 0 ]]; }
eval "$(xdotool getwindowgeometry --shell "$dock" | sed 's/^/dock_/')"

import -window "$main" "$work/live.png"
board "$work/live.png" "$work/live-board.png"
import -window "$dock" "$work/live-list.png"

# The first turn, then two steps on with the arrow key: the board shows the past.
xdotool mousemove --window "$dock" 40 30 click 1
sleep 0.3
key Down Down
sleep 0.5
import -window "$main" "$work/replay.png"
[[ -n "$shot" ]] && import -window root -crop "$((dock_X + dock_WIDTH))x500+0+0" "$shot"
board "$work/replay.png" "$work/replay-board.png"
same "$work/replay-board.png" "$work/live-board.png" && fail "the replay shows the game as it stands"
key Escape
# A loaded machine paints the board late: look again for a while.
for ((i = 0; ; ++i)); do
  sleep 0.25
  import -window "$main" "$work/back.png"
  board "$work/back.png" "$work/back-board.png"
  same "$work/back-board.png" "$work/live-board.png" && break
  ((i < 40)) || fail "leaving the replay does not show the game as it stands"
done
echo "ok: the move list replays an earlier position and returns to the game"

cp "$game" "$work/saved.rov"
quit_rovu
start_rovu "$work/game"
key ctrl+l
answer_file_dialog "Open" "$game"
expect_caption "Rovu - game.rov"
for ((i = 0; ; ++i)); do
  sleep 0.25
  import -window "$main" "$work/loaded.png"
  import -window "$(wait_for_window '^Moves$')" "$work/loaded-list.png"
  same "$work/loaded-list.png" "$work/live-list.png" && break
  ((i < 40)) || fail "the loaded game's move list differs"
done
echo "ok: saved with its history, closed and loaded, the move list is back"

# Closed during the game, and started again: Continue Last Game brings the same position.
board "$work/loaded.png" "$work/loaded-board.png"
quit_rovu
[[ -s "$XDG_STATE_HOME/rovu/LastGame.rov" ]] || fail "closing during a game kept nothing"
start_rovu "$work/game"
expect_caption "Rovu"
key alt+g c
expect_caption "Rovu - [Continued Game]"
sleep 0.5
import -window "$main" "$work/continued.png"
board "$work/continued.png" "$work/continued-board.png"
same "$work/continued-board.png" "$work/loaded-board.png" || fail "Continue brought another position"
echo "ok: closed during a game and started again, Continue brings the same position"
