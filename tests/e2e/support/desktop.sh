# Shared by the end-to-end games: a virtual desktop with a window manager, a
# copy of the program in a folder of its own, and real input through xdotool.
# Source it first thing from a script started as: script.sh <bin-dir> [args...].
# It runs the script again under a virtual X server, as
# script.sh <bin-dir> --inside [args...], and there sets bin to <bin-dir>.
source "$(dirname "${BASH_SOURCE[0]}")/xserver.sh"
if [[ "${2:-}" != --inside ]]; then
  exec xvfb-run -a -n "$(xvfb_number "$0")" -s "-screen 0 1024x768x24" bash "$0" "${1:?usage: $(basename "$0") <bin-dir> [args...]}" --inside "${@:2}"
fi
bin=$(cd "$1" && pwd)

support=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0
work=$(mktemp -d)
export XDG_STATE_HOME=$work/state  # the game kept on closing stays in the test's folder
export XDG_DATA_HOME=$work/data    # and so do the players' statistics
pid=
wm=
cleanup() {
  local status=$?
  if [[ -n "$pid" ]]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  if [[ -n "$wm" ]]; then
    kill "$wm" 2>/dev/null || true
    wait "$wm" 2>/dev/null || true
  fi
  if ((status != 0)) && [[ -n "${E2E_KEEP:-}" ]]; then
    echo "kept: $work" >&2
  else
    rm -rf "$work"
  fi
  exit "$status"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  import -window root "$work/failure.png" 2>/dev/null || true
  exit 1
}

# A window manager, so that windows get frames, focus and positions as a
# player's desktop gives them.
start_window_manager() {
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  # Up to 60 s: on a loaded machine openbox takes seconds to claim the screen.
  for _ in $(seq 1200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep 'window id' >/dev/null && return 0
    sleep 0.05
  done
  fail "the window manager did not start"
}

# A copy of the program with its pictures and this settings file beside it.
install_copy() {  # folder ini-text
  mkdir -p "$1"
  cp "$bin/rovu" "$1/"
  cp -r "$bin/Bitmaps" "$bin/Sounds" "$bin/RovuTips.tip" "$1/"
  printf '%s\n' "$2" >"$1/Rovu.ini"
}

# Starts the copy from another folder than its own, as ./scripts/run does.
start_rovu() {  # folder
  (cd "$work" && exec "$1/rovu") &
  pid=$!
  main=$(wait_for_window '^Rovu')
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  # The client area lies below the menu bar; the window is as high as both.
  local height
  height=$(xdotool getwindowgeometry --shell "$main" | sed -n 's/^HEIGHT=//p' || true)
  [[ -n "$height" ]] || fail "no geometry for the main window"
  menu_height=$((height - 434))
}

# Ends the program with Alt+F4, as a player does (the result window of a
# game that ended closed first, with its Ok).
quit_rovu() {
  local result
  result=$(xdotool search --onlyvisible --name '^Game Over$' 2>/dev/null | tail -1 || true)
  if [[ -n "$result" ]]; then
    xdotool windowactivate --sync "$result" 2>/dev/null || true
    key Return
    wait_for_no_window '^Game Over$'
  fi
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  key alt+F4
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "rovu did not end"
  wait "$pid" 2>/dev/null || true
  pid=
}

# The id of the newest visible window whose title matches; waits up to 20 s.
wait_for_window() {  # title-regex
  local id
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -1 || true)
    [[ -n "$id" ]] && { echo "$id"; return 0; }
    kill -0 "$pid" 2>/dev/null || fail "rovu ended while waiting for \"$1\""
    sleep 0.1
  done
  fail "no window \"$1\""
}

wait_for_no_window() {  # title-regex
  for _ in $(seq 200); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "window \"$1\" stayed"
}

caption() { xdotool getwindowname "$main"; }
# Waits up to 10 s for the main window's caption.
expect_caption() {  # caption
  for _ in $(seq 100); do
    [[ "$(caption)" == "$1" ]] && return 0
    sleep 0.1
  done
  fail "caption \"$(caption)\", not \"$1\""
}

# A left click at a point of the main window's client area.
click() {  # x y
  xdotool mousemove --window "$main" "$1" $(($2 + menu_height)) click 1
  sleep 0.05
}
key() { xdotool key --clearmodifiers "$@"; }

# Switches the automation on with no game: the switch (under the winners)
# asks for a new game, which then runs by itself.
automatic_new_game() {
  click 524 228
  wait_for_window '^Select Game Type$' >/dev/null
  key Return
  wait_for_no_window '^Select Game Type$'
  expect_caption "Rovu - [New Game]"
}

# Starts a new game with the players the new-game dialog suggests.
new_game() {
  key F2
  wait_for_window '^Select Game Type$' >/dev/null
  key Return
  wait_for_no_window '^Select Game Type$'
}

# A new game, saved at once under the given name (Save As).
new_game_saved_as() {  # file
  new_game
  expect_caption "Rovu - [New Game]"
  key ctrl+a
  answer_file_dialog "Save As" "$1"
  expect_caption "Rovu - ${1##*/}"
}

# Types a file name into the open or save dialog that is showing and accepts it.
answer_file_dialog() {  # title path
  local dialog
  dialog=$(wait_for_window "^$1\$")
  xdotool windowactivate --sync "$dialog" 2>/dev/null || true
  key ctrl+a
  xdotool type --delay 5 "$2"
  key Return
  wait_for_no_window "^$1\$"
}

# Saves the game under its name (Ctrl+S) and waits for the file. False when
# nothing was written: Save is unavailable (no game in progress).
save_now() {  # file
  rm -f "$1"
  key ctrl+s
  for _ in $(seq 60); do
    [[ -s "$1" ]] && { sleep 0.05; return 0; }
    sleep 0.05
  done
  return 1
}

# Loads current, types, players, winners, hand and pending from a saved game
# (the byte layout of a ".rov" file).
read_state() {  # file
  local -a b
  read -r -a b <<<"$(od -An -v -tu1 "$1" | tr -s ' \n' ' ')"
  types=("${b[@]:16:4}")
  current=${b[20]} players=${b[21]} winners=${b[22]}
  local count=${b[52]}
  hand=("${b[@]:53:count}")
  pending=${b[53 + count]}
}

# The first legal move of the saved position, by the program's own analysis:
# sets move_from, move_to and move_slot, or returns false when there is none.
first_move() {  # file
  local json
  json=$("$bin/rovu-analyze" "$1") || fail "rovu-analyze refused $1"
  [[ "$json" =~ \"moves\":\ ?\[(\{[^}]*\}) ]] || return 1
  local move=${BASH_REMATCH[1]}
  # One field of the move, wherever the writer puts it.
  field() { [[ "$move" =~ \"$1\":\ ?([0-9]+) ]] && echo "${BASH_REMATCH[1]}"; }
  move_from=$(field from) move_to=$(field to) move_slot=$(field throw_index)
}

# The centre of a position's cell in client coordinates: the cells of arm 0
# (Red's, on the left) turned a quarter at a time onto the other arms, on the
# board picture at (16, 8).
cell_centre() {  # position
  local p=$1 x1 y1 x2 y2 turns t nx1 ny1 nx2
  if ((p <= 51)); then
    local r=$((p % 13))
    x1=4 y1=186
    if ((r <= 5)); then x1=$((24 * (5 - r) + 4)) y1=224; elif ((r >= 7)); then x1=$((24 * (r - 7) + 4)) y1=148; fi
    x2=$((x1 + 22)) y2=$((y1 + 36)) turns=$((p / 13))
  elif ((p <= 71)); then
    x1=$((24 * ((p - 52) % 5) + 28)) y1=186 x2=$((x1 + 22)) y2=222 turns=$(((p - 52) / 5))
  elif ((p <= 75)); then
    x1=33 y1=33 x2=114 y2=114 turns=$((p - 72))
  else
    x1=148 y1=148 x2=260 y2=260 turns=0
  fi
  for ((t = 0; t < turns; ++t)); do
    nx1=$((408 - y1)) ny1=$x1
    nx2=$((408 - y2)) y2=$x2
    x1=$nx1 y1=$ny1 x2=$nx2
  done
  echo $((16 + (x1 + x2) / 2)) $((8 + (y1 + y2) / 2))
}

click_cell() { click $(cell_centre "$1"); }
# Slots of the throws picture run down its columns, three to a column.
click_slot() { click $((449 + 25 * ($1 / 3) + 12)) $((289 + 25 * ($1 % 3) + 12)); }
click_die() { click 524 388; }

# The picture of the player to move turns grey at game over.
player_picture_is_grey() {
  local shot=$work/over.png saturation
  import -window "$main" "$shot"
  saturation=$(convert "$shot" -crop "46x23+536+$((240 + menu_height))" +repage -colorspace HSL \
    -channel G -separate -format '%[fx:maxima]' info:)
  [[ "$saturation" == 0 ]]
}

# A short game: one counter per colour, on its start square, no
# capture needed to go home, and every wait of the die cut short.
fast_rules_ini() {  # extra lines
  printf '%s\n' "[Options]" "TipsAtStartup=0" "AutoShowAutoDice=0" "TotalPegs=1" "PegsOnStart=1" \
    "KillForHome=0" "Alert3Sixes=0" "TimeOutHuman=100" "TimeOutComputer=100" "AutoInterval=20" "$@"
}
