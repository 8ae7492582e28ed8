#!/usr/bin/env bash
# The program in the system's language, through the real window: started with
# LANG=de_DE.UTF-8 its menus, dialogs and handbook are German; the handbook's
# page of the rules in force, opened from Game Options, changes when a rule is
# ticked there; started in English (and in the C locale) every caption is the
# English one and the handbook is the English one; Ctrl+Q asks before a game
# in progress is lost.
# With ROVU_SCREENSHOTS set to a folder, the German screens are kept there.
# Usage: languages.sh <folder of the built program>
set -euo pipefail

source "$(dirname "$0")/support/desktop.sh"

start_window_manager
ini=$(printf '%s\n' "[Options]" "TipsAtStartup=0" "AutoShowAutoDice=0")

shot() {  # window file
  import -window "$1" "$work/$2.png" 2>/dev/null || fail "no screenshot $2"
  if [[ -n "${ROVU_SCREENSHOTS:-}" ]]; then cp "$work/$2.png" "$ROVU_SCREENSHOTS/$2.png"; fi
}

# Opens the rules page from Game Options, shoots it and closes both windows.
rules_page() {  # options-title rules-key handbook-title tick-key file
  key ctrl+o
  local options
  options=$(wait_for_window "^$1\$")
  xdotool windowactivate --sync "$options" 2>/dev/null || true
  [[ -z "$4" ]] || key "$4"
  key "$2"
  local handbook
  handbook=$(wait_for_window "^$3\$")
  sleep 0.5
  shot "$handbook" "$5"
  key Escape
  wait_for_no_window "^$3\$"
  key Escape
  wait_for_no_window "^$1\$"
}

# German: menus, the new-game dialog, Game Options and the handbook.
install_copy "$work/de" "$ini"
export LANG=de_DE.UTF-8 LC_ALL= LANGUAGE=
start_rovu "$work/de"
expect_caption "Rovu"
key alt+s  # the Game menu, "&Spiel"
sleep 0.5
import -window root "$work/menu.png"
key Escape
key Escape
key F2
dialog=$(wait_for_window '^Spielart w.*hlen$')
shot "$dialog" german-new-game
key Escape
wait_for_no_window '^Spielart w.*hlen$'
key ctrl+o
dialog=$(wait_for_window '^Spieloptionen$')
sleep 0.3
shot "$dialog" german-game-options
key Escape
wait_for_no_window '^Spieloptionen$'
key shift+F1
handbook=$(wait_for_window '^Rovu-Handbuch$')
sleep 0.5
shot "$handbook" german-handbook
key Escape
wait_for_no_window '^Rovu-Handbuch$'
echo "ok: German menus, dialogs and handbook"

# Ticking "Über Doppel springen" (Alt+I) changes the rules page shown.
rules_page Spieloptionen alt+g Rovu-Handbuch "" rules-before
rules_page Spieloptionen alt+g Rovu-Handbuch alt+i rules-after
differ=$(compare -metric AE "$work/rules-before.png" "$work/rules-after.png" null: 2>&1 || true)
[[ "$differ" =~ ^[0-9]+$ ]] && ((differ > 100)) || fail "the rules page did not change (${differ} pixels)"
echo "ok: the rules page follows the options as ticked"
quit_rovu

# English, and the C locale: the captions as they always were.
for lang in en_US.UTF-8 C; do
  install_copy "$work/$lang" "$ini"
  export LANG=$lang
  start_rovu "$work/$lang"
  expect_caption "Rovu"
  key F2
  wait_for_window '^Select Game Type$' >/dev/null
  key Escape
  wait_for_no_window '^Select Game Type$'
  key ctrl+o
  wait_for_window '^Game Options$' >/dev/null
  key Escape
  wait_for_no_window '^Game Options$'
  key shift+F1
  wait_for_window '^Rovu Handbook$' >/dev/null
  key Escape
  wait_for_no_window '^Rovu Handbook$'
  quit_rovu
  echo "ok: $lang speaks English"
done

# Ctrl+Q asks about a game in progress as closing does; Cancel keeps it.
start_rovu "$work/C"
new_game
key space  # the die rolls, and stops: the game has changed
sleep 0.3
key space
sleep 0.5
key ctrl+q
wait_for_window '^Save Game$' >/dev/null
key Escape
wait_for_no_window '^Save Game$'
sleep 0.3
kill -0 "$pid" 2>/dev/null || fail "Ctrl+Q ended the game after Cancel"
echo "ok: Ctrl+Q asks before a game is lost"
echo "4 passed, 0 failed"
