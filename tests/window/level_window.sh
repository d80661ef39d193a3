#!/usr/bin/env bash
# A new player's first level, tutorial and all, in the game's real window on a virtual X screen, on real time: the
# playtest driver follows the tutorial's finger and fights where it must (tests/window/first_battle.play), while the
# window is drawn every frame. It fails unless the window showed and the level was won with the tutorial done.
#   tests/window/level_window.sh build/playtest
set -euo pipefail
playtest=$1
here=$(dirname "$0")
width=960 height=540
source "$(dirname "$0")/virtual_screen.sh"

fail() {
  echo "level window test: $*" >&2
  echo "--- the end of the game's log:" >&2
  grep -v '^ALSA' "$work/log" | tail -40 >&2 || true
  exit 1
}

start_virtual_screen

"$playtest" --window --size "${width}x${height}" --data-dir "$work/data" --seed 3 --clock "2026-03-14 09:30:00" \
  --profile "$here/first_battle.json" "$here/first_battle.play" >"$work/state" 2>"$work/log" &
game=$!
pids+=("$game")
timeout 60 xdotool search --sync --onlyvisible --name 'Zenth' >/dev/null || fail "no window appeared"
code=0
wait "$game" || code=$?
((code == 0)) || fail "the first level was not played through in the window (exit code $code)"
grep -q 'analytics Level_Start State-1111' "$work/log" || fail "the first level never started"
echo "level window test: the first level was won in the window, $(grep -c 'analytics Guide step-1' "$work/log") of its tutorial's steps shown"
