#!/usr/bin/env bash
# A broken disk under the real program, set after it has started: a file-size
# limit (as ulimit -f sets it) and, when run as root, a full file system (a
# small tmpfs). For a game save and for the settings at the end alike, the old
# file keeps its bytes, one "Error" box says so, and the program goes on and
# ends normally.
# Usage: faults.sh <folder of the built program>
set -euo pipefail

# As root, in a mount namespace of its own: the small file system goes away
# with the script, whatever happens to it.
if [[ $EUID -eq 0 && -z "${ROVU_OWN_MOUNTS:-}" ]] && unshare -m true 2>/dev/null; then
  ROVU_OWN_MOUNTS=1 exec unshare -m bash "$0" "$@"
fi
source "$(dirname "$0")/support/desktop.sh"

start_window_manager
"$bin/make-saved-game" "$work/game.rov" || fail "no saved game was made"

# An installed copy keeps its settings in the configuration folder, which
# can then lie on the file system under test with the saved game.
mkdir -p "$work/usr/bin" "$work/usr/share/rovu"
cp "$bin/rovu" "$work/usr/bin/"
cp -r "$bin/Bitmaps" "$bin/RovuTips.tip" "$work/usr/share/rovu/"

# Answers the one "Error" box; no second one may follow.
expect_one_error() {
  local box
  box=$(wait_for_window '^Error$')
  xdotool windowactivate --sync "$box" 2>/dev/null || true
  key Return
  wait_for_no_window '^Error$'
  sleep 1
  if xdotool search --onlyvisible --name '^Error$' >/dev/null 2>&1; then fail "a second message"; fi
}

# Starts the game on a saved game in `disk`, breaks the disk with `break`,
# then saves and ends.
run_with_fault() {  # label disk break-command...
  local label=$1 disk=$2
  shift 2
  mkdir -p "$disk/config/rovu"
  printf '[Options]\nTipsAtStartup=0\n; the player'"'"'s note\n' >"$disk/config/rovu/Rovu.ini"
  cp "$work/game.rov" "$disk/game.rov"
  cp "$disk/game.rov" "$work/game-before"
  cp "$disk/config/rovu/Rovu.ini" "$work/ini-before"

  (cd "$disk" && XDG_CONFIG_HOME="$disk/config" exec "$work/usr/bin/rovu" game.rov) &
  pid=$!
  main=$(wait_for_window '^Rovu - game.rov$')
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  key ctrl+n  # Show Numbers: a setting to save at the end
  "$@"

  key ctrl+s
  expect_one_error
  cmp -s "$disk/game.rov" "$work/game-before" || fail "$label: the saved game changed"
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  key alt+F4
  expect_one_error
  local status=0
  wait "$pid" || status=$?
  pid=
  ((status == 0)) || fail "$label: the program ended with status $status"
  cmp -s "$disk/config/rovu/Rovu.ini" "$work/ini-before" || fail "$label: the settings file changed"
  [[ -z "$(find "$disk" -name '*.rovu-*')" ]] || fail "$label: a temporary file was left"
  echo "ok: $label"
}

limit_file_size() { prlimit --pid "$pid" --fsize=0:unlimited; }
mkdir -p "$work/plain"
run_with_fault "file-size limit" "$work/plain" limit_file_size
passed=1

fill_disk() { dd if=/dev/zero of="$work/small/filler" bs=4k status=none 2>/dev/null || true; }
if [[ -n "${ROVU_OWN_MOUNTS:-}" ]]; then
  mkdir -p "$work/small"
  mount -t tmpfs -o size=256k tmpfs "$work/small"
  run_with_fault "full file system" "$work/small" fill_disk
  umount "$work/small"
  passed=2
else
  echo "skipped: full file system (needs root to mount a small one)"
fi
echo "$passed passed, 0 failed"
