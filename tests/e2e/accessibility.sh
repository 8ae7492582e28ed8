#!/usr/bin/env bash
# The game read through the desktop's accessibility bus (AT-SPI), as a screen
# reader reads it, while two computers play: whose turn it is, the board's 77
# squares with what stands on them, and the status line telling each move.
# Usage: accessibility.sh <folder of the built program> [dump.txt]
set -euo pipefail

# A session bus of its own, on which the accessibility bus starts; Debian's
# own Python, which has the accessibility bindings.
if [[ -z "${ROVU_SESSION_BUS:-}" ]]; then
  command -v dbus-run-session >/dev/null && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || {
    echo "skipped: dbus-run-session or python3-pyatspi missing"
    exit 77
  }
  ROVU_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/support/desktop.sh"
dump=${3:-$work/dump.txt}
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0

start_window_manager
install_copy "$work/game" "$(fast_rules_ini TotalPegs=2 Playing=1 AutoComputer=1 AutoCheckComputer=1 \
  AutoInterval=300 '[StartUp]' SingleState=187 '[Display]' AnimateMoves=0 Sounds=0)"
start_rovu "$work/game"
key F2
wait_for_window '^Select Game Type$' >/dev/null
key Return
wait_for_no_window '^Select Game Type$'

/usr/bin/python3 "$support/atspi-dump.py" >"$dump" || { cat "$dump" >&2; fail "the screen reader's view"; }
grep -Eq '^turn: (Red|Yellow) to (play|throw) \(Computer\)' "$dump" || fail "the turn text: $(grep '^turn' "$dump")"
# The dice differ every run: any empty square, not one that a counter may hold.
grep -Eq '^  square [0-9]+$' "$dump" || fail "no empty square is listed by its number"
grep -Eq '^  [^:]+: (Red|Yellow)' "$dump" || fail "no square lists what stands on it"
grep -q '^  the centre' "$dump" || fail "the centre is not listed"
grep -Eq '^status: .* moved from ' "$dump" || fail "no move was told"
echo "ok: $(grep -c '^  ' "$dump") squares, $(grep -c '^status: ' "$dump") moves told"
# The game is still in progress: ended without its question to save it.
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
echo "1 passed, 0 failed"
