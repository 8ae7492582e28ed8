#!/usr/bin/env bash
# A stored window size larger than the screen (16384 x 16384 on 1024 x 768)
# opens fitted to the screen with the memory of a normal start.
# Usage: fit-screen.sh <folder of the built program> [screenshot.png]
set -euo pipefail

source "$(dirname "$0")/support/desktop.sh"
shot=${3:-}

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"; }

start_window_manager
install_copy "$work/game" "$(printf '%s\n' '[Options]' TipsAtStartup=0)"
start_rovu "$work/game"
sleep 1
normal=$(rss_kb)
quit_rovu

install_copy "$work/game" "$(printf '%s\n' '[Options]' TipsAtStartup=0 '[Display]' WindowWidth=16384 WindowHeight=16384)"
start_rovu "$work/game"
sleep 1
large=$(rss_kb)
[[ -n "$shot" ]] && import -window root "$shot"
eval "$(xwininfo -id "$main" | sed -n 's/^ *Absolute upper-left X: *\(-*[0-9]*\)/x=\1/p; s/^ *Absolute upper-left Y: *\(-*[0-9]*\)/y=\1/p; s/^ *Width: *\([0-9]*\)/w=\1/p; s/^ *Height: *\([0-9]*\)/h=\1/p')"
echo "window at $x,$y, $w x $h; RSS $large kB (a normal start: $normal kB)"
((x >= 0 && y >= 0 && x + w <= 1024 && y + h <= 768)) || fail "the window leaves the screen"
((w >= 900 && h >= 600)) || fail "the window was made smaller than the screen allows"
((large < 2 * normal)) || fail "the fitted window takes $large kB against $normal kB"
quit_rovu
grep -q '^WindowWidth=16384' "$work/game/Rovu.ini" && fail "the size too large is written back"
echo "ok: fitted to the screen, normal memory"
echo "1 passed, 0 failed"
