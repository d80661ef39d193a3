#!/usr/bin/env bash
# Opens the fixture scene in the game's real window on a virtual X screen, clicks through it with xdotool, and checks
# what the game logs and what the screen shows.
#   tests/window/fixture_window.sh build/zenth
set -euo pipefail
game=$1
width=1280 height=720
source "$(dirname "$0")/virtual_screen.sh"

fail() {
  echo "window test: $*" >&2
  echo "--- the game's log:" >&2
  grep -v '^ALSA' "$work/log" >&2 || true
  exit 1
}

# -fbdir keeps the screen in a file, so that its pixels can be read.
start_virtual_screen -fbdir "$work"

"$game" --scene FixtureScene --size "${width}x${height}" --data-dir "$work/data" 2>"$work/log" &
game_pid=$!
pids+=("$game_pid")
window=$(timeout 20 xdotool search --sync --onlyvisible --name 'Zenth' | head -1) || fail "no window appeared"

# The window's pixel of a point of UI space (1920 x 1080 design pixels, origin in the middle, y up) at 16:9.
scale=$(awk -v w="$width" 'BEGIN { print w / 1920 }')
click() {
  local x y
  x=$(awk -v s="$scale" -v u="$1" 'BEGIN { printf "%d", (u + 960) * s }')
  y=$(awk -v s="$scale" -v u="$2" 'BEGIN { printf "%d", (540 - u) * s }')
  xdotool mousemove --window "$window" "$x" "$y" mousedown 1
  sleep 0.15
  xdotool mouseup 1
  sleep 0.15
}

# Waits for a line of the game's log.
expect_log() {
  for _ in $(seq 300); do
    grep -q -- "$1" "$work/log" && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before \"$1\""
    sleep 0.1
  done
  fail "the game never logged \"$1\""
}

# The colour of the screen at a point of UI space, as "R G B", read from the screen's file (XWD: a big-endian
# header, then the colour map, then rows of pixels).
u32() { od -An -tu1 -j "$2" -N4 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }'; }
colour() {
  local screen=$work/Xvfb_screen0 header colours row order x y at
  header=$(u32 "$screen" 0) order=$(u32 "$screen" 28) row=$(u32 "$screen" 48) colours=$(u32 "$screen" 76)
  x=$(awk -v s="$scale" -v u="$1" 'BEGIN { printf "%d", (u + 960) * s }')
  y=$(awk -v s="$scale" -v u="$2" 'BEGIN { printf "%d", (540 - u) * s }')
  at=$((header + colours * 12 + y * row + x * 4))
  if ((order == 0)); then
    od -An -tu1 -j "$at" -N4 "$screen" | awk '{ print $3, $2, $1 }'
  else
    od -An -tu1 -j "$at" -N4 "$screen" | awk '{ print $2, $3, $4 }'
  fi
}
is_amber() { read -r r g b <<<"$1"; ((r > 200 && b < 120)); }
# Waits up to 20 s for the point to turn amber ("amber") or to stop being it ("plain"): a loaded machine draws late.
wait_colour() {
  local want=$1 x=$2 y=$3
  for _ in $(seq 200); do
    if is_amber "$(colour "$x" "$y")"; then [[ $want == amber ]] && return 0; else [[ $want == plain ]] && return 0; fi
    sleep 0.1
  done
  return 1
}

# Where the fixture's buttons are; the figure's panel moves to the middle while the dialog is closed.
skill=(-560 -400) claim1=(720 178) claim_all=(600 -390) open=(0 -270) middle_skill=(0 -400)

expect_log "Display: OpenGL ES"
wait_colour amber "${claim_all[@]}" || fail "the main button is not drawn amber: $(colour "${claim_all[@]}")"

# The dialog's dim keeps this click from the figure's button.
click "${skill[@]}"
click "${claim1[@]}"
expect_log "fixture: claimed Row1"
click "${claim_all[@]}"
expect_log "fixture: claimed Row6"
xdotool key --window "$window" Escape
expect_log "fixture: the dialog closed"
wait_colour plain "${claim_all[@]}" || fail "the closed dialog is still drawn"
sleep 0.8  # The figure's panel eases to the middle.
click "${middle_skill[@]}"
expect_log "fixture: skill hit 1"
click "${open[@]}"
expect_log "fixture: the dialog opened"
wait_colour amber "${claim_all[@]}" || fail "the dialog did not come back: $(colour "${claim_all[@]}")"
(($(grep -c "the figure plays its skill" "$work/log") == 1)) || fail "the figure's button took a click through the dim"

# The window system's quit: the game saves and ends cleanly.
kill -TERM "$game_pid"
code=0
wait "$game_pid" || code=$?
((code == 0)) || fail "the game ended with $code"
grep -q "fixture: claimed Row2" "$work/log" || fail "the main button did not claim every row"
echo "window test: the fixture was drawn and operated"
