#!/usr/bin/env bash
# Builds Zemtrel and runs it. Without a display it starts a virtual one (Xvfb with
# a window manager and a tray), runs the program there and saves a screenshot.
#   ZEMTREL_MOCK_BATTERY=1  run with the simulated discharging battery of tests/fixtures
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/build.sh build-run -DCMAKE_BUILD_TYPE=Release
program=("$root/build-run/src/app/zemtrel" "$@")
if [ "${ZEMTREL_MOCK_BATTERY:-0}" = 1 ]; then
  program=(umockdev-run --device "$root/tests/fixtures/umockdev/discharging-laptop.umockdev" -- "${program[@]}")
fi

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "${program[@]}"
fi

echo "run: no display found; starting a virtual one (Xvfb)."
exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
xvfb_pid=$!
read -r display <&3
export DISPLAY=":$display"
openbox >/dev/null 2>&1 &
sleep 0.5
trayer --edge top --align right --widthtype pixel --width 120 --height 24 >/dev/null 2>&1 &
cleanup() { kill $(jobs -p) "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT

"${program[@]}" &
app=$!
screenshot="$root/build-run/zemtrel-screenshot.png"
sleep 4
if ! kill -0 "$app" 2>/dev/null; then
  echo "run: the program ended at once; see the messages above." >&2
  exit 1
fi
import -display "$DISPLAY" -window root "$screenshot" 2>/dev/null || true
cat <<MSG
run: Zemtrel runs on the virtual display $DISPLAY.
run: a screenshot of that display is in $screenshot (refreshed every 10 seconds).
run: to look at it live, attach a VNC server to $DISPLAY (for example x11vnc -display $DISPLAY).
run: press Ctrl-C to stop.
MSG
while kill -0 "$app" 2>/dev/null; do
  sleep 10
  import -display "$DISPLAY" -window root "$screenshot" 2>/dev/null || true
done
