# What the window tests share, sourced after they set `width` and `height`: the tools they need (a missing one skips
# the test with 77), a scratch folder `work` removed at the end, `pids` stopped at the end, and a virtual X screen
# of their own.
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

# Starts Xvfb on a display number of our own, with any further options of Xvfb, and points DISPLAY at it. The
# caller's `fail` reports a screen that does not start.
start_virtual_screen() {
  local display=$((90 + $$ % 400))
  while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
  Xvfb ":$display" -screen 0 "${width}x${height}x24" "$@" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X$display ]] && break; sleep 0.1; done
  [[ -e /tmp/.X11-unix/X$display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=:$display
  unset SDL_VIDEODRIVER
}
