#!/usr/bin/env bash
# Installs the game into a temporary root as a package would, checks the
# desktop files with the desktop's own validators, builds the Debian package,
# looks inside and has lintian check it, then runs the installed program from
# a folder it cannot write: a changed setting must survive to the next run, in
# the user's configuration folder, with nothing written beside the program.
# Usage: install.sh <folder of the built program>
set -euo pipefail

bin=$(cd "${1:?usage: install.sh <bin-dir>}" && pwd)
build=$(dirname "$bin")
here=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")

source "$(dirname "$0")/support/xserver.sh"
if [[ "${2:-}" != --inside ]]; then
  # -ac: the program may run as another user, who has no key to the display.
  exec xvfb-run -a -n "$(xvfb_number "$0")" -s "-screen 0 800x600x24 -ac" bash "$here" "$bin" --inside
fi

export QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0
work=$(mktemp -d)
pid=
mounted=
cleanup() {
  local status=$?
  if [[ -n "$pid" ]]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  [[ -n "$mounted" ]] && umount "$work/root" 2>/dev/null
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

app=org.example.Rovu
sizes=(16 22 24 32 48 64 128 256)
# Every file the installation must hold, below the prefix.
programs=(rovu rovu-analyze rovu-selfplay)
expected=(share/rovu/RovuTips.tip share/doc/rovu/copyright share/doc/rovu/changelog.gz
  share/applications/$app.desktop share/metainfo/$app.metainfo.xml share/mime/packages/rovu.xml)
for program in "${programs[@]}"; do expected+=("games/$program" "share/man/man6/$program.6.gz"); done
for picture in "$bin"/Bitmaps/*.bmp; do expected+=("share/rovu/Bitmaps/$(basename "$picture")"); done
for size in "${sizes[@]}"; do expected+=("share/icons/hicolor/${size}x${size}/apps/$app.png"); done

# --- The installed files --------------------------------------------------
DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
usr=$work/root/usr
for file in "${expected[@]}"; do [[ -f "$usr/$file" ]] || fail "not installed: $file"; done
for size in "${sizes[@]}"; do
  got=$(identify -format %wx%h "$usr/share/icons/hicolor/${size}x${size}/apps/$app.png")
  [[ "$got" == "${size}x${size}" ]] || fail "the ${size}x${size} icon is $got"
done
desktop-file-validate "$usr/share/applications/$app.desktop" || fail "desktop-file-validate"
# With the network allowed: the description names no address to look up.
appstreamcli validate "$usr/share/metainfo/$app.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; fail "appstreamcli validate"; }
# With the network off as well, and nothing a software centre would cut or
# show as a placeholder: a summary of at most 35 characters in every
# language, a release for every entry of the changelog, each shipped language.
appstreamcli validate --no-net "$usr/share/metainfo/$app.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; fail "appstreamcli validate --no-net"; }
metainfo=$usr/share/metainfo/$app.metainfo.xml
while IFS= read -r summary; do
  ((${#summary} <= 35)) || fail "summary of ${#summary} characters: $summary"
done < <(sed -n 's/.*<summary[^>]*>\(.*\)<\/summary>.*/\1/p' "$metainfo")
entries=$(grep -c '^rovu (' "$(dirname "$here")/../../packaging/changelog")
(($(grep -c '<release version=' "$metainfo") == entries)) || fail "not one release per changelog entry"
for lang in de fr es hi; do grep -q "<lang percentage=\"100\">$lang</lang>" "$metainfo" || fail "language $lang not listed"; done
grep -qiE '@[A-Z_]+@|TODO|FIXME|lorem' "$metainfo" && fail "a placeholder in the metainfo"
cp -r "$usr/share/mime" "$work/mime"
update-mime-database "$work/mime" >/dev/null 2>&1
grep -qx 'application/x-rovu-game:\*\.rov' "$work/mime/globs" || fail "*.rov is not a saved game"
grep -qx 'application/x-rovu-rules:\*\.rul' "$work/mime/globs" || fail "*.rul is not a rules file"
# The installed tool finds the installed pictures too.
"$bin/make-saved-game" "$work/game.rov" >/dev/null
analysis=$("$usr/games/rovu-analyze" "$work/game.rov") || fail "the installed rovu-analyze did not run"
[[ "$analysis" == *'"moves":[{'* ]] || fail "the installed rovu-analyze found no moves: $analysis"
echo "ok: installed files"

# --- The Debian package ---------------------------------------------------
timeout -k 5 200 cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { tail -20 "$work/cpack.log" >&2; fail "cpack failed or did not finish in 200 s"; }
deb=$(echo "$work"/package/*.deb)
[[ -f "$deb" ]] || fail "no package built"
dpkg -c "$deb" | awk '{print $NF}' >"$work/contents"
for file in "${expected[@]}"; do grep -qx "./usr/$file" "$work/contents" || fail "not in the package: $file"; done
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 qt6-qpa-plugins qt6-translations-l10n fonts-lohit-deva; do
  [[ "$depends" == *"$package"* ]] || fail "the package does not depend on $package: $depends"
done
# Errors fail the test; the warnings are printed for whoever reads the log.
lintian_status=0
lintian --display-info "$deb" >"$work/lintian.log" 2>&1 || lintian_status=$?
sed 's/^/lintian: /' "$work/lintian.log"
grep -q '^E: ' "$work/lintian.log" && fail "lintian reports errors"
((lintian_status == 0)) || fail "lintian ended with status $lintian_status"
echo "ok: package $(basename "$deb")"

# --- Settings from a folder the program cannot write -----------------------
home=$work/home
mkdir -p "$home"
run_as=()
if mount --bind "$work/root" "$work/root" 2>/dev/null; then
  mounted=1
  mount -o remount,ro,bind "$work/root" 2>/dev/null || { umount "$work/root"; mounted=; }
fi
if [[ -z "$mounted" ]]; then
  # No read-only mount here: run as a user who may not write the installation.
  if ! setpriv --reuid=nobody --regid=nogroup --clear-groups true 2>/dev/null; then
    echo "SKIP: neither a read-only bind mount nor another user is available here"
    exit 77
  fi
  chmod 755 "$work"
  chown -R nobody "$home"
  run_as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
env "${run_as[@]}" touch "$usr/games/probe" 2>/dev/null && fail "the program's folder is writable"
before=$(ls -A "$usr/games")

wait_for() {  # the window with this exact title, up to 30 s
  for _ in $(seq 150); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) && [[ -n "$id" ]] && return 0
    kill -0 "$pid" 2>/dev/null || fail "rovu ended before showing \"$1\""
    sleep 0.2
  done
  fail "no window \"$1\""
}
press() {  # keys to the window with this title
  wait_for "$1"
  xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
  sleep 0.3
  xdotool key "${@:2}"
}
gone() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
# Presses the keys until the window has gone (a busy machine may lose one).
press_until_gone() {
  for _ in 1 2 3; do
    press "$@"
    for _ in $(seq 25); do gone "$1" && return 0; sleep 0.2; done
  done
  fail "\"$1\" did not close"
}
screen() { import -window root "$work/$1.png"; }
ini=$home/.config/rovu/Rovu.ini
# Started as the menu entry starts it, with no file to open.
command=$(sed -n 's/^Exec=//p' "$usr/share/applications/$app.desktop" | sed 's/ *%[fFuU]//')
[[ "$command" == rovu ]] || fail "the menu entry runs: $command"
# One run: the tips are closed, Ctrl+N toggles the board numbers, Alt+F4 ends it.
toggle_numbers() {
  (cd "$home" && exec env -u XDG_CONFIG_HOME HOME="$home" PATH="$usr/games:$PATH" "${run_as[@]}" $command) & pid=$!
  press_until_gone "Today's Tip" Escape
  # The numbers change the board; the key is pressed again if nothing changed.
  wait_for "Rovu"
  sleep 0.5
  screen before
  for _ in 1 2 3; do
    press "Rovu" ctrl+n
    sleep 1
    screen after
    [[ "$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)" != 0 ]] && break
  done
  press_until_gone "Rovu" alt+F4
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
  kill -0 "$pid" 2>/dev/null && fail "rovu did not end on Alt+F4"
  wait "$pid" || fail "rovu ended with status $?"
  pid=
}

toggle_numbers
[[ -f "$ini" ]] || fail "no settings in $ini"
grep -qx 'Enumerate=1' "$ini" || fail "the numbers were not kept: $(cat "$ini")"
toggle_numbers  # reads the 1 and turns it off again
grep -qx 'Enumerate=0' "$ini" || fail "the kept setting was not read back: $(cat "$ini")"
for section in StartUp Skills Options; do grep -qx "\[$section\]" "$ini" || fail "no [$section] in $ini"; done
[[ "$(ls -A "$usr/games")" == "$before" ]] || fail "written beside the program: $(ls -A "$usr/games")"
echo "ok: settings kept in the configuration folder (${run_as[*]:-read-only mount})"
echo "3 passed, 0 failed"
