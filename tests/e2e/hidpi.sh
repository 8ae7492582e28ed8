#!/usr/bin/env bash
# The real program at scale 1 and at scale 2 on a virtual X server: at scale 2
# the window is twice the size and shows the board from its twice-size
# picture, not the small one stretched. Given a second folder, it also leaves
# the two windows side by side there as scale-1-and-2.png.
# Usage: hidpi.sh <folder of the built program> [<folder for the picture>]
set -euo pipefail

bin=$(cd "${1:?usage: hidpi.sh <bin-dir> [<picture-dir>]}" && pwd)
out=${2:-}
here=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")

source "$(dirname "$0")/support/xserver.sh"
if [[ "${3:-}" != --inside ]]; then
  [[ -z "$out" ]] || out=$(mkdir -p "$out" && cd "$out" && pwd)
  exec xvfb-run -a -n "$(xvfb_number "$0")" -s "-screen 0 1400x1000x24" bash "$here" "$bin" "$out" --inside
fi

export QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0
work=${HIDPI_KEEP:-$(mktemp -d)}
pid=
cleanup() {
  local status=$?
  if [[ -n "$pid" ]]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  [[ -n "${HIDPI_KEEP:-}" ]] || rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# A copy of the program that does not open the tips at start.
mkdir -p "$work/game"
cp "$bin/rovu" "$work/game/"
cp -r "$bin/Bitmaps" "$bin/RovuTips.tip" "$work/game/"
printf '[Options]\nTipsAtStartup=0\n' >"$work/game/Rovu.ini"

# The window's client area as "WxH+X+Y", once it is up.
window_geometry() {
  local info id
  for _ in $(seq 150); do
    # The visible one: the toolkit's unmapped leader window bears the title too.
    if id=$(xdotool search --onlyvisible --name '^Rovu$' 2>/dev/null | head -1) && [[ -n "$id" ]] &&
      info=$(xwininfo -id "$id" 2>/dev/null); then
      local x y w h
      x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
      y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
      w=$(awk '/Width:/ {print $2}' <<<"$info")
      h=$(awk '/Height:/ {print $2}' <<<"$info")
      if ((w > 100)); then
        echo "${w}x${h}+${x}+${y}"
        return 0
      fi
    fi
    kill -0 "$pid" 2>/dev/null || fail "rovu ended before showing its window: $(tail -5 "$work"/rovu-*.log)"
    sleep 0.2
  done
  fail "no window \"Rovu\""
}

# Starts the game at a scale, takes its window into scale-<n>.png and its
# geometry into scale-<n>.txt, closes it again.
shoot() {
  local scale=$1
  (cd "$work/game" && QT_SCALE_FACTOR=$scale exec ./rovu >/dev/null 2>"$work/rovu-$scale.log") & pid=$!
  local geometry
  window_geometry >"$work/scale-$scale.txt"
  geometry=$(<"$work/scale-$scale.txt")
  # "Today's Tip" would cover the board if the settings were not read.
  if xwininfo -name "Today's Tip" >/dev/null 2>&1; then
    xdotool search --name "Today's Tip" key --window %1 Escape || true
  fi
  sleep 1.5  # let it paint
  import -window root -crop "$geometry" +repage "$work/scale-$scale.png"
  if [[ -n "$out" ]]; then
    # For the picture: a new game with the suggested players and automatic
    # throws, counters out.
    local window
    window=$(xdotool search --onlyvisible --name '^Rovu$' | head -1)
    xdotool windowfocus --sync "$window" key F2 2>/dev/null || true
    sleep 1.5
    xdotool key Return
    sleep 1.5
    xdotool key Return
    sleep 1.5
    import -window root -crop "$geometry" +repage "$work/game-$scale.png"
  fi
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
}

shoot 1
shoot 2
one=$(<"$work/scale-1.txt")
two=$(<"$work/scale-2.txt")
w1=${one%%x*} h1=${one#*x} h1=${h1%%+*}
w2=${two%%x*} h2=${two#*x} h2=${h2%%+*}
((w2 == 2 * w1 && h2 == 2 * h1)) || fail "scale 2 is ${w2}x${h2}, scale 1 ${w1}x${h1}"
echo "ok: twice the size (${w1}x${h1} and ${w2}x${h2})"

# The board at scale 2 against the twice-size picture, and against the
# scale-1 board stretched. Only the centre, which shows the centre picture
# through the board, the credit line over Yellow's yard and the see-through
# corners may differ from the picture (some 53,000 of its 669,124 pixels);
# the stretched board differs in the soft edges of every shape (some 190,000). The board is found by its
# dark frame, whose first pixel is the board's (1, 0).
convert "$work/scale-1.png" "txt:$work/pixels.txt"
frame=$(grep -m1 -i '#54361E' "$work/pixels.txt" | cut -d: -f1) || fail "no board at scale 1"
bx=$((${frame%,*} - 1)) by=${frame#*,}
convert "$work/scale-2.png" -crop "818x818+$((2 * bx))+$((2 * by))" +repage "$work/board-2.png"
convert "$work/scale-1.png" -crop "409x409+$bx+$by" +repage -filter point -resize 200% "$work/stretched.png"
picture=$(compare -metric AE "$work/board-2.png" "$bin/Bitmaps/Board@2x.bmp" null: 2>&1 || true)
stretched=$(compare -metric AE "$work/board-2.png" "$work/stretched.png" null: 2>&1 || true)
((${picture%% *} <= 64000)) || fail "$picture pixels of the board differ from Board@2x.bmp"
((${stretched%% *} >= 100000)) || fail "the board at scale 2 is the small one stretched ($stretched pixels differ)"
echo "ok: the board is drawn from its twice-size picture (${picture%% *} pixels differ, the stretched one ${stretched%% *})"

if [[ -n "$out" ]]; then
  convert "$work/game-1.png" "$work/game-2.png" -background white -gravity north -splice 0x0 +append \
    -strip "$out/scale-1-and-2.png"
  echo "wrote $out/scale-1-and-2.png"
fi
echo "2 passed, 0 failed"
