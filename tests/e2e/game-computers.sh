#!/usr/bin/env bash
# Four computer colours with the automation on: after New Game the timer
# plays the whole game by itself, to "GAME OVER", with no input at all.
# Usage: game-computers.sh <folder of the built program> [screenshot.png]
set -euo pipefail

source "$(dirname "$0")/support/desktop.sh"
shot=${3:-}

start_window_manager
# All four colours checked and played by the computer (SingleState 255),
# automatic throwing for computers, automation on, a 20 ms interval. Counters
# jump instead of travelling: travels would take the game from some 20 s to
# some 50 s, too near its limit on a busy machine.
install_copy "$work/game" "$(fast_rules_ini TotalPegs=2 Playing=1 AutoComputer=1 AutoCheckComputer=1 \
  '[StartUp]' SingleState=255 '[Display]' AnimateMoves=0)"
start_rovu "$work/game"

automatic_new_game

# Nothing more is pressed: the game runs and ends by itself.
for ((i = 0; ; ++i)); do
  ((i < 90)) || fail "the automatic game did not end in 90 s"
  if ((i == 8)) && [[ -n "$shot" ]]; then import -window "$main" "$shot"; fi
  player_picture_is_grey && break
  sleep 1
done
echo "ok: four computers played to the end by themselves"
quit_rovu
echo "1 passed, 0 failed"
