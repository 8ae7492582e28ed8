#!/usr/bin/env bash
# Sounds on at full volume, four computers playing a whole game by
# themselves: first with no sound device at all (the game never waits and
# shows no box), then through a PulseAudio null sink whose recording must
# hold the game's sounds.
# Usage: sounds.sh <folder of the built program>
set -euo pipefail

source "$(dirname "$0")/support/desktop.sh"
command -v pulseaudio >/dev/null && command -v parec >/dev/null && command -v sox >/dev/null || {
  echo "skipped: pulseaudio, parec or sox missing"
  exit 77
}

audio=
recorder=
stop_audio() {
  local status=$?
  [[ -n "$recorder" ]] && kill "$recorder" 2>/dev/null && wait "$recorder" 2>/dev/null
  [[ -n "$audio" ]] && kill "$audio" 2>/dev/null && wait "$audio" 2>/dev/null
  (exit "$status")
  cleanup
}
trap stop_audio EXIT

start_window_manager
install_copy "$work/game" "$(fast_rules_ini TotalPegs=2 Playing=1 AutoComputer=1 AutoCheckComputer=1 \
  '[StartUp]' SingleState=255 '[Display]' AnimateMoves=0 Sounds=1 SoundVolume=100)"

# A whole game from New Game to its end by itself; no box on the way.
play_whole_game() {  # what
  start_rovu "$work/game"
  key F2
  wait_for_window '^Select Game Type$' >/dev/null
  key Return
  wait_for_no_window '^Select Game Type$'
  local start=$SECONDS
  for ((i = 0; ; ++i)); do
    ((i < 90)) || fail "$1: the game did not end in 90 s"
    player_picture_is_grey && break
    sleep 1
  done
  if xdotool search --onlyvisible --name '^(Error|Warning|Message|Information)$' >/dev/null 2>&1; then
    fail "$1: a box was shown"
  fi
  echo "ok: $1: a whole game with sounds on in $((SECONDS - start)) s"
  quit_rovu
}

# --- No sound device ---------------------------------------------------------
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
export PULSE_SERVER=unix:$work/no-sound-server HOME=$work
play_whole_game "no sound device"

# --- A null sink, recorded -----------------------------------------------------
unset PULSE_SERVER
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
  --load=module-native-protocol-unix --load="module-null-sink sink_name=rovu" >"$work/pulse.log" 2>&1 &
audio=$!
for ((i = 0; ; ++i)); do
  ((i < 100)) || fail "the sound server did not start: $(tail -3 "$work/pulse.log")"
  pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
pactl set-default-sink rovu
parec -d rovu.monitor --file-format=wav "$work/heard.wav" &
recorder=$!
play_whole_game "a null sink"
sleep 1  # the last sound dies away
kill "$recorder"
wait "$recorder" 2>/dev/null || true
recorder=
peak=$(sox "$work/heard.wav" -n stat 2>&1 | sed -n 's/^Maximum amplitude: *//p')
loud=$(sox "$work/heard.wav" -n stat 2>&1 | sed -n 's/^RMS *amplitude: *//p')
[[ -n "$peak" ]] || fail "no recording of the sink"
awk -v p="$peak" 'BEGIN { exit !(p > 0.2) }' || fail "the sink heard nothing loud (peak $peak)"
echo "ok: the sink heard the game (peak $peak, RMS $loud)"
echo "2 passed, 0 failed"
