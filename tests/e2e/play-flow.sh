#!/usr/bin/env bash
# A newcomer's first game: from a settings file with only the speed keys in
# it (and four computers ticked in the new-game dialog), F2, Ok, Ok, and the
# game plays by itself to its end and the result window, with the three-sixes
# alert on and sixes frequent; Esc on an open menu does not stop it, and the
# save question left open holds the board still.
# Usage: play-flow.sh <folder of the built program> [screenshot folder]
set -euo pipefail

source "$(dirname "$0")/support/desktop.sh"
shots=${3:-$work}

# The board as shown, as a checksum of its pixels.
read_board() {
  import -window "$main" "$work/board.png"
  convert "$work/board.png" -crop "409x409+16+$((8 + menu_height))" +repage rgb:- | md5sum
}

start_window_manager
install_copy "$work/game" "$(printf '%s\n' '[StartUp]' SingleState=255 '[Options]' TotalPegs=1 PegsOnStart=1 \
  KillForHome=0 TimeOutComputer=100 AutoInterval=20 ProbOfSix=60 '[Display]' AnimateMoves=0)"
start_rovu "$work/game"

# A fresh start brings the tip of the day; the line under the board says how to begin.
wait_for_window "^Today's Tip$" >/dev/null
key Escape
wait_for_no_window "^Today's Tip$"
sleep 0.5
import -window "$main" "$shots/first-start.png"

key F2
wait_for_window '^Select Game Type$' >/dev/null
key Return
wait_for_no_window '^Select Game Type$'
wait_for_window '^Automatic Dice$' >/dev/null
key Return
wait_for_no_window '^Automatic Dice$'
expect_caption "Rovu - [New Game]"

# Esc on an open menu closes the menu only.
sleep 0.5
xdotool mousemove --window "$main" 80 10 click 1  # the Options menu
sleep 0.3
key Escape
moved=$(read_board)
sleep 1.5
[[ "$(read_board)" != "$moved" ]] || fail "the game stood still after Esc closed the menu"
echo "ok: Esc on an open menu leaves the automation running"

# The save question left open: nothing moves behind it.
key alt+F4
question=$(wait_for_window '^Save Game$')
behind=$(read_board)
sleep 3
[[ "$(read_board)" == "$behind" ]] || fail "the game played on behind the save question"
# Cancel, the box's right-hand button.
eval "$(xdotool getwindowgeometry --shell "$question")"
xdotool mousemove --window "$question" $((WIDTH - 45)) $((HEIGHT - 24)) click 1
wait_for_no_window '^Save Game$'
echo "ok: the save question holds the game still, and Cancel keeps the window"

# Nothing more is pressed: the game runs to its end and the result window.
for ((i = 0; ; ++i)); do
  ((i < 90)) || fail "the automatic game did not end in 90 s"
  xdotool search --onlyvisible --name '^Message$' >/dev/null 2>&1 && fail "a box stopped the computers' game"
  xdotool search --onlyvisible --name '^Game Over$' >/dev/null 2>&1 && break
  sleep 1
done
sleep 0.5
import -window root "$shots/result.png"
key Return
wait_for_no_window '^Game Over$'
player_picture_is_grey || fail "no GAME OVER after the result window"
echo "ok: four computers played to the result window by themselves"
quit_rovu
echo "3 passed, 0 failed"
