#!/usr/bin/env bash
# Four separate runs of the same all-computer game, stepped by the same keys:
# each run throws its own dice, so the four saved games differ.
# Usage: sessions-differ.sh <folder of the built program>
set -euo pipefail

source "$(dirname "$0")/support/desktop.sh"

start_window_manager
# Four computer colours, stepped by SPACE alone (no automation), and jumps
# instead of travels so every step is done before the next key.
install_copy "$work/game" "$(fast_rules_ini TotalPegs=4 PegsOnStart=0 Playing=0 AutoComputer=0 \
  '[StartUp]' SingleState=255 '[Display]' AnimateMoves=0)"
for run in 1 2 3 4; do
  cp "$work/game/Rovu.ini" "$work/fresh.ini"
  start_rovu "$work/game"
  new_game
  for ((i = 0; i < 12; ++i)); do
    key space
    sleep 0.3
  done
  key ctrl+a
  answer_file_dialog "Save As" "$work/run$run.rov"
  expect_caption "Rovu - run$run.rov"
  # Ended without its save question; the next run starts from the same settings.
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
  cp "$work/fresh.ini" "$work/game/Rovu.ini"
done
distinct=$(md5sum "$work"/run?.rov | cut -d' ' -f1 | sort -u | wc -l)
((distinct == 4)) || { md5sum "$work"/run?.rov >&2; fail "only $distinct different games in four runs"; }
echo "ok: four runs, four different games"
echo "1 passed, 0 failed"
