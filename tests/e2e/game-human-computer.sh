#!/usr/bin/env bash
# A whole game through the real window: Red (a person) against Yellow (the
# computer), played to "GAME OVER" with clicks on the die, the throws and the
# board and with SPACE, whatever the die shows. The position is read from a
# save (Ctrl+S) and the moves from rovu-analyze. On the way: SPACE after a
# menu was closed with Esc rolls the die, and the game commands that need a
# game are unavailable once it is over.
# Usage: game-human-computer.sh <folder of the built program> [screenshot.png]
set -euo pipefail

source "$(dirname "$0")/support/desktop.sh"
shot=${3:-}

start_window_manager
# No automation: every step of the computer is a SPACE. Moves travel on the
# board, and the clicks and keys that come while one travels still count.
# The game is played out (PlayOut=1): Red may finish before Yellow has moved,
# and the computer's steps are part of what is tried here.
install_copy "$work/game" "$(fast_rules_ini Playing=0 PlayOut=1 '[Display]' AnimateMoves=1)"
start_rovu "$work/game"
mkdir -p "$work/saves"

new_game_saved_as "$work/saves/start.rov"
read_state "$work/saves/start.rov"
((current == 0 && pending == 1 && types[0] == 1 && types[2] == 2)) || fail "Red should throw first"

# A menu closed with Esc hands the keys back to the game: SPACE rolls the die.
key alt+o
sleep 0.3
key Escape
sleep 0.2
key space
sleep 0.4
save_now "$work/saves/start.rov" || fail "Save is unavailable during the game"
read_state "$work/saves/start.rov"
((${#hand[@]} >= 1)) || fail "SPACE after Esc from a menu did not roll the die"
echo "ok: SPACE after a menu closed with Esc"

# The rest of the game from near the end, where the exact throw into the
# centre takes the most turns: the same game with Red's counter and Yellow's
# on the first cell of their home columns, 5 cells from the centre (counter 3
# of each colour is the one in play).
game=$work/saves/race.rov
cp "$work/saves/start.rov" "$game"
set_byte() { printf "\\$(printf %o "$3")" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }
set_byte "$game" 34 52
set_byte "$game" 44 62
set_byte "$game" 52 0  # no throw in hand, one due
set_byte "$game" 53 1
truncate -s 54 "$game"
key ctrl+l
answer_file_dialog "Open" "$game"
expect_caption "Rovu - race.rov"

steps=0 human_moves=0 computer_steps=0 midgame_shot=0
while save_now "$game"; do
  ((++steps <= 600)) || fail "no end after 600 steps"
  read_state "$game"
  [[ -n "${E2E_TRACE:-}" ]] && echo "$(date +%T.%N | cut -c1-12) cur=$current types=${types[*]} hand=${hand[*]} pending=$pending" >&2
  if ((pending > 0)); then
    # The die: clicked by turns with SPACE; it stops by itself after 100 ms.
    if ((steps % 2)); then click_die; else key space; fi
    sleep 0.25
  elif ((types[current] == 2)); then
    key space  # the computer: choose and frame, then move
    ((++computer_steps))
    sleep 0.1
  elif first_move "$game"; then
    # Frame the counter's square, pick the value, click the destination.
    [[ -n "${E2E_TRACE:-}" ]] && echo "move $move_from -> $move_to with slot $move_slot" >&2
    click_cell "$move_from"
    click_slot "$move_slot"
    click_cell "$move_to"
    ((++human_moves))
    sleep 0.1
  else
    key space  # nothing to move: pass
    sleep 0.1
  fi
  if ((midgame_shot == 0 && human_moves >= 1 && pending == 0)); then
    import -window "$main" "$work/midgame.png"
    [[ -n "$shot" ]] && cp "$work/midgame.png" "$shot"
    midgame_shot=1
  fi
done

# Save no longer writes anything: the game is over.
((human_moves >= 1 && computer_steps >= 2)) || fail "the game ended too soon ($human_moves, $computer_steps)"
player_picture_is_grey || fail "no grey player picture: the game is not over"
import -window "$main" "$work/end.png"
# F3 after the game keeps its hands off: no Player Types dialog.
key F3
sleep 0.5
xdotool search --onlyvisible --name '^Select Player Types$' >/dev/null 2>&1 && fail "Player Types after game over"
echo "ok: a person and the computer played to the end ($steps steps)"
quit_rovu
echo "2 passed, 0 failed"
