#!/usr/bin/env bash
# Four computer colours with the automation on: after New Game the timer
# plays the whole game by itself, to "GAME OVER", with no input at all. The
# game ends in the players' statistics, each strength a player of its own,
# and Game, Statistics shows them.
# Usage: game-computers.sh <folder of the built program> [screenshot.png] [statistics.png]
set -euo pipefail

source "$(dirname "$0")/support/desktop.sh"
shot=${3:-}
statistics_shot=${4:-}

start_window_manager
# All four colours checked and played by the computer (SingleState 255),
# automatic throwing for computers, the automation switched off (the switch
# turns it on), a 20 ms interval. Counters
# jump instead of travelling: travels would take the game from some 20 s to
# some 50 s, too near its limit on a busy machine.
# Each colour at a strength of its own: four players in the statistics.
install_copy "$work/game" "$(fast_rules_ini TotalPegs=2 Playing=0 AutoComputer=1 AutoCheckComputer=1 \
  '[StartUp]' SingleState=255 '[Display]' AnimateMoves=0 '[Skills]' Red=0 Green=500 Yellow=1000 Blue=1500)"
start_rovu "$work/game"

# The Automation switch turned on with no game asks for one.
automatic_new_game

# Nothing more is pressed: the game runs and ends by itself.
for ((i = 0; ; ++i)); do
  ((i < 90)) || fail "the automatic game did not end in 90 s"
  if ((i == 8)) && [[ -n "$shot" ]]; then import -window "$main" "$shot"; fi
  player_picture_is_grey && break
  sleep 1
done
echo "ok: four computers played to the end by themselves"

# Counted once the game is over, whatever the result window does after.
statistics=$XDG_DATA_HOME/rovu/Statistics.json
for ((i = 0; i < 100; ++i)); do [[ -s "$statistics" ]] && break; sleep 0.1; done
python3 - "$statistics" <<'PY' || fail "the game is not in the statistics as four players of one game each"
import json, sys
doc = json.load(open(sys.argv[1]))
players = {p["name"]: p for p in doc["players"]}
assert doc["version"] == 1 and set(players) == {"2000", "1500", "1000", "500"}, players.keys()
assert all(p["computer"] and p["all"]["games"] == 1 for p in players.values())
assert sorted(sum(p["all"]["places"][k] for p in players.values()) for k in range(4)) == [1, 1, 1, 1]
assert sum(doc["dice"]["counts"]) == sum(sum(p["all"]["faces"]) for p in players.values()) > 0
PY
result=$(wait_for_window '^Game Over$')
xdotool windowactivate --sync "$result" 2>/dev/null || true
key Return
wait_for_no_window '^Game Over$'
xdotool windowactivate --sync "$main" 2>/dev/null || true
key alt+g
sleep 0.3
key i
window=$(wait_for_window '^Statistics$')
sleep 0.5  # drawn
import -window "$window" "$work/statistics.png"
[[ -n "$statistics_shot" ]] && cp "$work/statistics.png" "$statistics_shot"
key Escape
wait_for_no_window '^Statistics$'
echo "ok: the Statistics window shows the game's four players"
quit_rovu
echo "2 passed, 0 failed"
