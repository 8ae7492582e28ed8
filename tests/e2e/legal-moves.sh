#!/usr/bin/env bash
# A person's counter clicked on the board: the squares it can reach with the
# values in hand are marked (the selected value's mark dark, the other value's
# light), a click on a square it cannot reach says why under the board, and a
# click on a marked square moves it there, travelling with the animation on.
# Usage: legal-moves.sh <folder of the built program> [screenshot.png]
set -euo pipefail

source "$(dirname "$0")/support/desktop.sh"
shot=${3:-}

start_window_manager
# Default rules, as the saved game has them: loading asks nothing.
install_copy "$work/game" "$(printf '%s\n' '[Options]' TipsAtStartup=0 AutoShowAutoDice=0 Playing=0)"
"$bin/make-saved-game" "$work/game.rov" >/dev/null || fail "no saved game was made"
start_rovu "$work/game"
# Red (a person) to move with a six and a three; a Red counter on square 12.
key ctrl+l
answer_file_dialog "Open" "$work/game.rov"
expect_caption "Rovu - game.rov"
sleep 0.5

# The share of dark pixels in a picture's region (client coordinates).
dark_share() {  # picture x y width height
  convert "$1" -crop "$4x$5+$2+$(($3 + menu_height))" +repage -colorspace Gray -threshold 35% -negate \
    -format '%[fx:mean]' info:
}
# ... in the 12 x 12 pixels round a cell's middle.
cell_dark() {  # picture position
  local x y
  read -r x y <<<"$(cell_centre "$2")"
  dark_share "$1" $((x - 6)) $((y - 6)) 12 12
}
status_dark() { dark_share "$1" 16 418 409 14; }
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
snap() { sleep 0.4; import -window "$main" "$work/$1.png"; }

snap before
for square in 15 18 20; do
  above "$(cell_dark "$work/before.png" "$square")" 0.01 && fail "square $square is marked before any click"
done

click_cell 12
snap framed
six=$(cell_dark "$work/framed.png" 18)
three=$(cell_dark "$work/framed.png" 15)
above "$six" 0.4 || fail "square 18 (the selected 6) is not marked dark: $six"
above "$three" 0.03 && above 0.4 "$three" || fail "square 15 (the 3) is not marked light: $three"
above "$(cell_dark "$work/framed.png" 20)" 0.01 && fail "square 20 is marked, but no value reaches it"
echo "ok: the squares the counter can reach are marked"

click_cell 20
snap refused
# The line said what to do before; after the refused click it says why instead.
status_pixels() { convert "$1" -crop "409x14+16+$((418 + menu_height))" +repage rgb:- | md5sum; }
[[ "$(status_pixels "$work/refused.png")" != "$(status_pixels "$work/framed.png")" ]] ||
  fail "nothing new under the board after a refused click"
above "$(status_dark "$work/refused.png")" 0.005 || fail "nothing under the board after a refused click"
[[ -n "$shot" ]] && cp "$work/refused.png" "$shot"
echo "ok: a refused click is explained under the board"

click_cell 18
sleep 1
save_now "$work/game.rov" || fail "Save is unavailable"
json=$("$bin/rovu-analyze" "$work/game.rov")
[[ "$json" =~ \"from\":\ ?18[,}] ]] || fail "the counter did not reach square 18: $json"
echo "ok: the counter moved to the marked square"
quit_rovu
echo "3 passed, 0 failed"
