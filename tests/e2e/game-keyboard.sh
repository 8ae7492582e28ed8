#!/usr/bin/env bash
# A whole game through the real window with the keyboard alone: Red (a
# person) against Yellow (the computer), one counter each, from New Game to
# "GAME OVER". The person's moves: Tab puts the focus frame on Red's counter,
# Enter frames it, a number key picks the value, Tab goes through the squares
# that value reaches (in the order the game lists the moves) and Enter moves
# there; SPACE throws and steps the computer. Red heads home when it can. The
# position is read from a save (Ctrl+S) and the moves from rovu-analyze.
# First, Left moves the focus frame from Red's start square to the one before.
# Usage: game-keyboard.sh <folder of the built program> [screenshot.png]
set -euo pipefail

source "$(dirname "$0")/support/desktop.sh"
shot=${3:-}

start_window_manager
install_copy "$work/game" "$(fast_rules_ini Playing=0)"
start_rovu "$work/game"
mkdir -p "$work/saves"
game=$work/saves/game.rov

new_game_saved_as "$game"

# The left edge of square 7's cell, where the focus frame's border lies when
# the focus is on 7, as a hash of its pixels.
edge_of_7() {
  import -window "$main" "$work/edge.png"
  convert "$work/edge.png" -crop "2x20+18+$((164 + menu_height))" +repage -format '%#' info:
}
key Tab  # Red's counter, on its start square 8
sleep 0.3
before=$(edge_of_7)
key Left
sleep 0.3
[[ "$(edge_of_7)" != "$before" ]] || fail "Left did not bring the focus frame onto square 7"
key Right
echo "ok: the arrow keys move the focus frame"

# The moves of the saved position in the game's order, one a line: from, to,
# value.
list_moves() {  # file
  local json move
  json=$("$bin/rovu-analyze" "$1") || fail "rovu-analyze refused $1"
  grep -o '{[^{}]*"from"[^{}]*}' <<<"$json" | while read -r move; do
    field() { [[ "$move" =~ \"$1\":\ ?([0-9]+) ]] && echo "${BASH_REMATCH[1]}"; }
    echo "$(field from) $(field to) $(field throw)"
  done
}

# Chooses Red's move (into the home column or the centre when one goes
# there, else the first) and sets from, to, value and tabs, the presses of
# Tab from the framed square to the destination. False when there is none.
choose_move() {  # file
  local -a all
  mapfile -t all < <(list_moves "$1")
  ((${#all[@]} > 0)) || return 1
  local line f t v
  read -r from to value <<<"${all[0]}"
  for line in "${all[@]}"; do
    read -r f t v <<<"$line"
    if ((t >= 52)); then from=$f to=$t value=$v; break; fi
  done
  local -a reached=()
  for line in "${all[@]}"; do
    read -r f t v <<<"$line"
    ((f == from && v == value)) && [[ " ${reached[*]} " != *" $t "* ]] && reached+=("$t")
  done
  for ((tabs = 1; tabs <= ${#reached[@]}; ++tabs)); do
    ((reached[tabs - 1] == to)) && return 0
  done
  fail "no square $to among those $value reaches from $from"
}

steps=0 moves=0 computer_steps=0
while save_now "$game"; do
  ((++steps <= 600)) || fail "no end after 600 steps"
  read_state "$game"
  if ((pending > 0)); then
    key space  # the die stops by itself after 100 ms
    sleep 0.25
  elif ((types[current] == 2)); then
    key space
    ((++computer_steps))
    sleep 0.1
  elif choose_move "$game"; then
    key Tab Return "$value"
    for ((i = 0; i < tabs; ++i)); do key Tab; done
    if ((moves == 1)) && [[ -n "$shot" ]]; then
      sleep 0.2
      import -window "$main" "$shot"  # the counter framed, the focus on its destination
    fi
    key Return
    sleep 0.1
    save_now "$game" || break
    read_state "$game"
    (($(od -An -j$((31 + 3)) -N1 -tu1 "$game") == to)) || fail "the move from $from went elsewhere than $to"
    ((++moves))
  else
    key space  # nothing to move: pass
    sleep 0.1
  fi
done

((moves >= 2 && computer_steps >= 2)) || fail "the game ended too soon ($moves, $computer_steps)"
player_picture_is_grey || fail "no grey player picture: the game is not over"
echo "ok: a person and the computer played to the end by keyboard ($steps steps, $moves moves)"
quit_rovu
echo "2 passed, 0 failed"
