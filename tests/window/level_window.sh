#!/usr/bin/env bash
# A new player's first level, tutorial and all, in the game's real window on a virtual X screen, on real time: the
# playtest driver follows the tutorial's finger and fights where it must (tests/window/first_battle.play), while the
# window is drawn every frame. It fails unless the window showed and the level was won with the tutorial done.
#   tests/window/level_window.sh build/playtest
set -euo pipefail
playtest=$1
here=$(dirname "$0")
width=960 height=540
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "no $tool: install the packages of scripts/packages.txt"; exit 77; }
done

work=$(mktemp -d)
pids=()
finish() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "level window test: $*" >&2
  echo "--- the end of the game's log:" >&2
  grep -v '^ALSA' "$work/log" | tail -40 >&2 || true
  exit 1
}

display=$((90 + $$ % 400))
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 "${width}x${height}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X$display ]] && break; sleep 0.1; done
[[ -e /tmp/.X11-unix/X$display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$display
unset SDL_VIDEODRIVER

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
