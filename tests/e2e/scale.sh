#!/usr/bin/env bash
# The window maximised under a window manager: the board, the counters and
# the panels grow with it, drawn at the window's size, and real clicks on the
# scaled squares and throws move the counter the player means. The size and
# the maximised state come back at the next start.
# Usage: scale.sh <folder of the built program> [screenshot.png]
set -euo pipefail

source "$(dirname "$0")/support/desktop.sh"
shot=${3:-}

start_window_manager
install_copy "$work/game" "$(printf '%s\n' '[Options]' TipsAtStartup=0 Playing=0)"
"$bin/make-saved-game" "$work/game.rov" >/dev/null
cp "$work/game.rov" "$work/start.rov"

# Starts the copy with the saved game; sets main and menu_height.
start_with_game() {
  (cd "$work" && exec "$work/game/rovu" game.rov) &
  pid=$!
  main=$(wait_for_window '^Rovu - game.rov$')
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  sleep 0.5
}

geometry() {  # sets width and height of the main window's inside
  eval "$(xdotool getwindowgeometry --shell "$main" | grep -E '^(WIDTH|HEIGHT)=')"
  width=$WIDTH height=$HEIGHT
}

maximized() { xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ; }

# Red counters' positions in a saved game (byte 31 + 5 * colour + counter).
red_counters() {  # file
  local -a b
  read -r -a b <<<"$(od -An -v -tu1 "$1" | tr -s ' \n' ' ')"
  echo "${b[31]} ${b[32]} ${b[33]} ${b[34]}"
}

# --- At first the window has its designed size ------------------------------
start_with_game
geometry
menu_height=$((height - 434))
((width == 632 && menu_height > 0 && menu_height < 40)) || fail "the window starts at ${width}x${height}"
import -window "$main" "$work/design.png"
echo "ok: the window starts at its designed size (${width}x${height})"

# --- Maximised with a double click on its title bar, as a player does ---------
read -r _ _ top _ <<<"$(xprop -id "$main" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
x=$(xwininfo -id "$main" | awk '/Absolute upper-left X/ {print $4}')
y=$(xwininfo -id "$main" | awk '/Absolute upper-left Y/ {print $4}')
xdotool mousemove $((x + 300)) $((y - ${top:-20} / 2)) click --repeat 2 --delay 120 1
for _ in $(seq 50); do
  maximized && break
  sleep 0.1
done
maximized || fail "the window did not maximise"
sleep 1
geometry
client_height=$((height - menu_height))
# The client area's scale and where it lies (centred), as the window works it out.
read -r scale ox oy <<<"$(awk -v w="$width" -v h="$client_height" 'BEGIN {
  s = w / 632; if (h / 434 < s) s = h / 434
  printf "%.6f %.3f %.3f\n", s, (w - 632 * s) / 2, (h - 434 * s) / 2 }')"
awk -v s="$scale" 'BEGIN { exit !(s > 1.3) }' || fail "maximised to ${width}x${height}: scale $scale"
echo "ok: maximised to ${width}x${height}, the client area at scale $scale"

# A designed point of the client area as a point of the window.
to_window() {  # x y
  awk -v s="$scale" -v ox="$ox" -v oy="$oy" -v x="$1" -v y="$2" -v m="$menu_height" \
    'BEGIN { printf "%d %d\n", ox + s * (x + 0.5), m + oy + s * (y + 0.5) }'
}
sclick() {  # x y (designed)
  local wx wy
  read -r wx wy <<<"$(to_window "$1" "$2")"
  xdotool mousemove --window "$main" "$wx" "$wy" click 1
  sleep 0.1
}

# --- The board is drawn at that size, not stretched -------------------------
import -window "$main" "$work/maximised.png"
# The board's dark frame along the row through the middle of the board.
read -r row_x row_y <<<"$(to_window 16 212)"
convert "$work/maximised.png" -crop "${width}x1+0+$row_y" +repage "txt:$work/row.txt"
frame=$(grep -i '#54361E' "$work/row.txt" | cut -d, -f1) || fail "no board frame on the middle row"
first=$(head -1 <<<"$frame") last=$(tail -1 <<<"$frame")
board_width=$((last - first + 1))
# (the frame's outer ring is soft at this scale: within 1 %)
awk -v b="$board_width" -v s="$scale" 'BEGIN { d = (b - 409 * s) / (409 * s); exit !(d > -0.01 && d < 0.01) }' ||
  fail "the board is $board_width pixels wide at scale $scale, not $(awk -v s="$scale" 'BEGIN { print 409 * s }')"
# The designed board stretched to the same size differs in every soft edge.
bx=$first by=$(to_window 16 8 | cut -d' ' -f2)
side=$(awk -v s="$scale" 'BEGIN { printf "%d", 409 * s }')
convert "$work/maximised.png" -crop "${side}x${side}+$bx+$by" +repage "$work/board-scaled.png"
convert "$work/design.png" -crop "409x409+16+$((8 + menu_height))" +repage -resize "${side}x${side}!" \
  "$work/board-stretched.png"
differ=$(compare -metric AE -fuzz 6% "$work/board-scaled.png" "$work/board-stretched.png" null: 2>&1 || true)
((${differ%% *} > side * side / 20)) || fail "the scaled board looks like the small one stretched ($differ pixels differ)"
echo "ok: the board is $board_width pixels wide, drawn at the scale ($differ of $((side * side)) pixels differ from the small one stretched)"

# --- Real clicks on the scaled squares move the right counter ---------------
first_move "$work/start.rov" || fail "no move in the saved game"
before=$(red_counters "$work/start.rov")
read -r fx fy <<<"$(cell_centre "$move_from")"
read -r tx ty <<<"$(cell_centre "$move_to")"
sclick "$fx" "$fy"
sclick $((449 + 25 * (move_slot / 3) + 12)) $((289 + 25 * (move_slot % 3) + 12))
sclick "$tx" "$ty"
sleep 0.3
[[ -n "$shot" ]] && import -window "$main" "$shot"
save_now "$work/game.rov" || fail "Save wrote nothing"
after=$(red_counters "$work/game.rov")
read -r -a b4 <<<"$before"
read -r -a af <<<"$after"
moved=0
for k in 0 1 2 3; do
  if ((b4[k] != af[k])); then
    ((b4[k] == move_from && af[k] == move_to)) || fail "counter $k went from ${b4[k]} to ${af[k]}"
    ((++moved))
  fi
done
((moved == 1)) || fail "$moved counters moved (before: $before, after: $after), not one from $move_from to $move_to"
echo "ok: clicks on the scaled squares moved Red's counter from $move_from to $move_to"

# --- Remembered: maximised at the next start ---------------------------------
quit_rovu
grep -q '^\[Display\]' "$work/game/Rovu.ini" || fail "no [Display] section in Rovu.ini"
grep -q '^Maximized=1' "$work/game/Rovu.ini" || fail "the maximised state was not written"
grep -q '^TipsAtStartup=0' "$work/game/Rovu.ini" || fail "the options were not kept"
cp "$work/start.rov" "$work/game.rov"
start_with_game
for _ in $(seq 50); do
  maximized && break
  sleep 0.1
done
maximized || fail "the window did not come back maximised"
echo "ok: the window comes back maximised"
quit_rovu
echo "4 passed, 0 failed"
