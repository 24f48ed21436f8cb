# Helpers for the end-to-end tests (sourced).
set -euo pipefail

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# wait_for SECONDS COMMAND...: retries the command every 0.1 s until it succeeds.
wait_for() {
  local seconds=$1
  shift
  local tries=$((seconds * 10))
  for _ in $(seq "$tries"); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  return 1
}

# The id of the visible main window, titled exactly "Zemtrel".
main_window() {
  xdotool search --onlyvisible --name '^Zemtrel$' | head -n 1
}

# start_app [ARGUMENTS...]: starts the program in the background; its pid is in $APP_PID.
start_app() {
  "$ZEMTREL" "$@" >>"$E2E_TMP/app.log" 2>&1 &
  APP_PID=$!
}

stop_app() {
  kill "$APP_PID" 2>/dev/null || true
  wait "$APP_PID" 2>/dev/null || true
}

screenshot() {
  import -display "$DISPLAY" -window root "$1"
}

# start_tray: a tray host at the top right of the screen; its pid is in $TRAY_PID.
start_tray() {
  trayer --edge top --align right --widthtype pixel --width 100 --height 24 \
    >>"$E2E_TMP/trayer.log" 2>&1 &
  TRAY_PID=$!
  wait_for 10 xdotool search --onlyvisible --class trayer || fail "the tray host did not start"
}

# start_app_on_device DEVICE_FILE [ARGUMENTS...]: the program on a machine mocked by
# umockdev-run; its pid is in $APP_PID (the umockdev-run process) and the mocked sysfs
# root in $UMOCKDEV_ROOT (write attribute files below "$UMOCKDEV_ROOT/sys/..." to change
# the machine while the program runs).
start_app_on_device() {
  local device=$1
  shift
  rm -f "$E2E_TMP/umockdev-dir"
  umockdev-run --device "$device" -- \
    sh -c 'printf %s "$UMOCKDEV_DIR" >"$E2E_TMP/umockdev-dir.new" &&
      mv "$E2E_TMP/umockdev-dir.new" "$E2E_TMP/umockdev-dir" && exec "$@"' sh \
    "$ZEMTREL" "$@" >>"$E2E_TMP/app.log" 2>&1 &
  APP_PID=$!
  wait_for 10 test -s "$E2E_TMP/umockdev-dir" || fail "umockdev-run did not start"
  UMOCKDEV_ROOT=$(cat "$E2E_TMP/umockdev-dir")
}

# start_app_on_battery [ARGUMENTS...]: the program with the example discharging battery.
start_app_on_battery() {
  start_app_on_device "$FIXTURES/umockdev/discharging-laptop.umockdev" "$@"
}

# set_attribute DEVICE ATTRIBUTE VALUE: changes one attribute file of a mocked
# power_supply device (e.g. set_attribute BAT0 capacity 30) while the program runs.
set_attribute() {
  local file
  file=$(find "$UMOCKDEV_ROOT/sys/devices" -path "*/power_supply/$1/$2" | head -n 1)
  [ -n "$file" ] || fail "no attribute $1/$2 in the mocked machine"
  printf '%s\n' "$3" >"$file"
}

# The pid of the program started last by this test (under umockdev-run it is a child);
# other tests' copies on the same machine are not ours to signal.
program_pid() {
  if ps -o args= -p "$APP_PID" | grep -q "^$ZEMTREL"; then
    echo "$APP_PID"
  else
    pgrep -P "$APP_PID" -f "^$ZEMTREL" | head -n 1 | grep .
  fi
}

# tray_pixel COLOUR: prints "x y" of the first pixel of that colour (#RRGGBB) in the tray
# area at the top right, in screen coordinates; fails when there is none.
tray_pixel() {
  local colour=$1 shot="$E2E_TMP/tray.png"
  import -display "$DISPLAY" -window root -crop 100x24+924+0 +repage "$shot"
  convert "$shot" txt:- | grep -i "#${colour#\#}" | head -n 1 |
    sed -E 's/^([0-9]+),([0-9]+):.*/\1 \2/' | awk '{ if (NF == 2) print $1 + 924, $2; else exit 1 }' | grep .
}

# show_and_terminate [ARGUMENTS...]: $ZEMTREL starts, shows its window and ends with 0 on
# SIGTERM (an installed copy proves it runs where it was put).
show_and_terminate() {
  start_app "$@"
  wait_for 20 main_window || fail "$ZEMTREL showed no window: $(cat "$E2E_TMP/app.log")"
  [ "$(readlink "/proc/$APP_PID/exe")" = "$ZEMTREL" ] || fail "not $ZEMTREL running"
  kill -TERM "$APP_PID"
  local code=0
  wait "$APP_PID" || code=$?
  [ "$code" -eq 0 ] || fail "$ZEMTREL ended with $code on SIGTERM"
}
