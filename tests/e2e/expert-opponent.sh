#!/usr/bin/env bash
# The Expert through the real window: chosen for Yellow in the strength
# dialog (F4, the Yellow tab, Alt+X, Enter), then a game of four computers
# with Yellow as the Expert played by the automation to "GAME OVER", and the
# choice found in Rovu.ini after the program ended.
# Usage: expert-opponent.sh <folder of the built program> [screenshot.png]
set -euo pipefail

source "$(dirname "$0")/support/desktop.sh"
shot=${3:-}

start_window_manager
install_copy "$work/game" "$(fast_rules_ini Playing=1 AutoComputer=1 AutoCheckComputer=1 \
  '[StartUp]' SingleState=255 '[Display]' AnimateMoves=0)"
start_rovu "$work/game"

key F4
dialog=$(wait_for_window "^Computer's Playing Strength$")
xdotool windowactivate --sync "$dialog" 2>/dev/null || true
key Right Right  # the tabs have the focus: Red to Yellow
sleep 0.2
key alt+x
sleep 0.3
import -window "$dialog" "$work/strength.png"
[[ -n "$shot" ]] && cp "$work/strength.png" "$shot"
key Return
wait_for_no_window "^Computer's Playing Strength$"
echo "ok: Expert chosen for Yellow in the strength dialog"

new_game  # the automation is on: the game runs by itself at once
for ((i = 0; ; ++i)); do
  ((i < 100)) || fail "the game against the Expert did not end in 100 s"
  player_picture_is_grey && break
  sleep 1
done
import -window "$main" "$work/over.png"
echo "ok: a game against the Expert played to the end"
quit_rovu

# The choice is kept for the next start, beside the unchanged Skills.
sed -n '/^\[Expert\]/,/^\[/p' "$work/game/Rovu.ini" | grep -qx 'Yellow=1' || fail "Rovu.ini keeps no Expert for Yellow"
sed -n '/^\[Expert\]/,/^\[/p' "$work/game/Rovu.ini" | grep -qx 'Red=0' || fail "Rovu.ini has Red as the Expert"
grep -qx 'Yellow=1000' "$work/game/Rovu.ini" || fail "Yellow's Skills changed"
echo "ok: the choice kept in Rovu.ini"
echo "3 passed, 0 failed"
