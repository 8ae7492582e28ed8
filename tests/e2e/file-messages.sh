#!/usr/bin/env bash
# A file named on the command line that is not there, or is a folder: the
# program starts and an error box names the file (its words are checked by
# the unit tests; with a screenshot folder given, each box is kept there).
# Usage: file-messages.sh <folder of the built program> [screenshot-folder]
set -euo pipefail

source "$(dirname "$0")/support/desktop.sh"
shots=${3:-}

start_window_manager
install_copy "$work/game" "$(printf '%s\n' '[Options]' TipsAtStartup=0)"
mkdir -p "$work/somefolder"
for name in missing.rov somefolder; do
  (cd "$work" && exec "$work/game/rovu" "$name") &
  pid=$!
  box=$(wait_for_window '^Error$')
  sleep 0.3
  [[ -n "$shots" ]] && import -window root "$shots/$name.png"
  xdotool windowactivate --sync "$box" 2>/dev/null || true
  key Return
  wait_for_no_window '^Error$'
  main=$(wait_for_window '^Rovu$')
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
  echo "ok: $name: an error box, then the program as it starts"
done
echo "2 passed, 0 failed"
