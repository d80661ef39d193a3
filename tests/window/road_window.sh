#!/usr/bin/env bash
# A new player's road in the game's real window on a virtual X screen, by mouse clicks and keys through xdotool: the
# first mecha, the home screen and the tutorial's steps over the chapter, the level and its start, the opening
# lines, a few steps and strikes by WASD and J; then the window is closed, the game started again on the same data
# folder, and the progress is there.
# It prints how long the first screen took to take input after the logo, and the level to start after its button.
#   tests/window/road_window.sh build/zenth build/playtest
set -euo pipefail
game=$1 playtest=$2
width=1280 height=720
source "$(dirname "$0")/virtual_screen.sh"

log=$work/log
fail() {
  echo "road window test: $*" >&2
  echo "--- the game's log:" >&2
  grep -v '^ALSA' "$log" >&2 || true
  exit 1
}

# -fbdir keeps the screen in a file, so that its pixels can be read.
start_virtual_screen -fbdir "$work"

game_pid=0 window=0
start_game() {
  log=$work/log$1
  "$game" --size "${width}x${height}" --data-dir "$work/data" 2>"$log" &
  game_pid=$!
  pids+=("$game_pid")
  window=$(timeout 30 xdotool search --sync --onlyvisible --name 'Zenth' | head -1) || fail "no window appeared"
}

# The window's pixel of a point of UI space (1920 x 1080 design pixels, origin in the middle, y up) at 16:9.
scale=$(awk -v w="$width" 'BEGIN { print w / 1920 }')
click() {
  local x y
  x=$(awk -v s="$scale" -v u="$1" 'BEGIN { printf "%d", (u + 960) * s }')
  y=$(awk -v s="$scale" -v u="$2" 'BEGIN { printf "%d", (540 - u) * s }')
  # A slow frame of the software renderer must not see the press and the release at once.
  xdotool mousemove --window "$window" "$x" "$y"
  sleep 0.1
  xdotool mousedown 1
  sleep 0.25
  xdotool mouseup 1
}
hold_key() {
  xdotool keydown --window "$window" "$1"
  sleep "$2"
  xdotool keyup --window "$window" "$1"
}

has_log() { grep -q -- "$1" "$log"; }
# Waits for a line of the game's log; the machine may be loaded by builds, so the waits are long.
expect_log() {
  local tenths=$((${2:-60} * 10))
  for _ in $(seq "$tenths"); do
    has_log "$1" && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before \"$1\""
    sleep 0.1
  done
  fail "the game never logged \"$1\""
}
# The clock time of the first line that holds the text, in seconds of the day.
log_time() {
  grep -m1 -- "$1" "$log" | awk '{ split($1, t, ":"); printf "%.3f", t[1] * 3600 + t[2] * 60 + t[3] }'
}
seconds_between() { awk -v a="$(log_time "$1")" -v b="$(log_time "$2")" 'BEGIN { printf "%.2f", b - a }'; }

# Where the buttons are.
select_mecha=(690 -360) adventure=(680 -380) chapter1=(-640 30) enter_level=(650 -380) start_battle=(690 -390)
dialog=(0 -330)

start_game 1
# The logo scene ends when the start scene shows the game.
expect_log "desktop: HideSplash" 60
# The first screen takes input when a click on its button is answered: click until it is.
for _ in $(seq 240); do
  has_log "analytics FirstSelect_Mecha" && break
  click "${select_mecha[@]}"
  sleep 0.15
done
expect_log "analytics FirstSelect_Mecha MechaId-1" 1
input_seconds=$(seconds_between "desktop: HideSplash" "analytics FirstSelect_Mecha")

# The home screen, the chapter, its first level and the level's start, as the tutorial leads a new player there: its
# lines on the home screen and on the chapters take a click of their own.
sleep 2.5
click "${adventure[@]}"
sleep 1
click "${adventure[@]}"
sleep 2.5
click "${chapter1[@]}"
sleep 1
click "${chapter1[@]}"
sleep 2.5
click "${enter_level[@]}"
sleep 2.5
click "${start_battle[@]}"
expect_log "进入：Scene1111, 数据：1111" 10
# The battle scene has begun when its mecha is made.
expect_log "增加连协属性" 60
level_seconds=$(seconds_between "进入：Scene1111" "增加连协属性")

# The opening lines go by clicks; the fight starts after them and the fusion.
for _ in $(seq 20); do
  has_log "analytics Level_Start State-1111" && break
  sleep 1
  click "${dialog[@]}"
done
has_log "analytics Level_Start State-1111" || fail "the opening lines took no click in the window"
sleep 1
hold_key w 0.8
hold_key d 0.6
for _ in 1 2 3 4; do
  hold_key j 0.15
  sleep 0.25
done
hold_key s 0.5
hold_key a 0.5
kill -0 "$game_pid" 2>/dev/null || fail "the game ended in the battle"

# The window system's quit in the middle of the battle: the game saves and ends cleanly.
kill -TERM "$game_pid"
code=0
wait "$game_pid" || code=$?
((code == 0)) || fail "the game ended with $code"

# Started again: no first mecha to choose, and the profile holds the chosen mecha and the spent stamina.
start_game 2
expect_log "desktop: HideSplash" 60
# The battle was left before its end, so the home screen starts the tutorial's first battle again.
expect_log "analytics Guide step-101" 60
sleep 1
has_log "EnterMechaFirstSelectPanel" && fail "the second start offers the first mecha again"
kill -TERM "$game_pid"
code=0
wait "$game_pid" || code=$?
((code == 0)) || fail "the second start ended with $code"
state=$("$playtest" --data-dir "$work/data" - <<<$'until scene UIScene 30\nstate' 2>/dev/null | tail -1)
grep -q '"firstSelectMechaID":1' <<<"$state" || fail "the chosen mecha is not in the profile: $state"
vitality=$(grep -o '"vitality":[0-9]*' <<<"$state" | head -1 | cut -d: -f2)
[[ -n $vitality ]] && ((vitality < 61)) || fail "the stamina spent on the level is not in the profile: ${vitality:-none}"

echo "road window test: the first screen took input ${input_seconds} s after the logo (wanted under 2.5 s)"
echo "road window test: the level began ${level_seconds} s after its button (wanted under 3 s)"
echo "road window test: the road was played in the window and its progress was there after a restart"
