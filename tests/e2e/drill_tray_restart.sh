# Drill: the tray host goes away and comes back ten times under the resident program
# (default settings reside in the tray); each time the 57 % picture must be back in the
# new tray within 10 s. At the end the program still runs and SIGTERM ends it with 0.
# The host is ended by SIGTERM and SIGKILL in turn (a crashed panel announces nothing).
# Short form (CI): back at once, 1 s without a tray. DRILL_LONG=1: the same ten restarts
# with 0-5 s without a tray, so the icon also meets a host that returns at once.
source "$E2E_DIR/lib.sh"

restarts=10
drill_started=$(date +%s)

finish() {
  local status=$?
  if [ -n "${APP_PID:-}" ]; then
    kill -KILL "$(app_pid)" 2>/dev/null || true
  fi
  if [ -n "${TRAY_PID:-}" ]; then
    kill -KILL "$TRAY_PID" 2>/dev/null || true
  fi
  exit "$status"
}
trap finish EXIT

# The program is the child of its umockdev-run (program_pid would find the newest copy of
# the binary on the machine, which may belong to another test).
app_pid() {
  pgrep -P "$APP_PID" | head -n 1 | grep .
}

# Seconds since the epoch with milliseconds, without a fork.
now_ms() {
  local t=${EPOCHREALTIME/[.,]/}
  now=$((t / 1000))
}

# The 57 % upright battery on battery power: red arrow and yellow band.
icon_shown() {
  tray_pixel FF0000 && tray_pixel FFFF00
}

start_tray
start_app_on_battery
wait_for 15 main_window || fail "the main window did not appear"
wait_for 10 icon_shown || fail "the icon is not in the tray"

slowest=0 total=0 signals=(TERM KILL)
for restart in $(seq "$restarts"); do
  signal=${signals[restart % 2]}
  # Quietly: bash would announce a "Killed" at its next command.
  {
    kill "-$signal" "$TRAY_PID"
    wait "$TRAY_PID" || true
  } 2>/dev/null
  # The old picture must be gone, or its return would prove nothing.
  wait_for 5 sh -c '! xdotool search --onlyvisible --class trayer' || fail "the tray host stayed"
  ! icon_shown >/dev/null || fail "restart $restart: the icon is still shown without a tray"
  if [ "${DRILL_LONG:-0}" = 1 ]; then
    sleep "$((RANDOM % 6))"
  else
    sleep 1
  fi
  kill -0 "$(app_pid)" || fail "restart $restart: the program ended when the tray went (SIG$signal)"
  now_ms
  started=$now
  start_tray
  wait_for 10 icon_shown || fail "restart $restart: the icon did not come back within 10 s"
  now_ms
  back=$((now - started))
  total=$((total + back))
  if [ "$back" -gt "$slowest" ]; then slowest=$back; fi
done

pid=$(app_pid) || fail "the program ended"
kill -TERM "$pid"
status=0
wait "$APP_PID" || status=$?
[ "$status" -eq 0 ] || fail "SIGTERM ended the program with $status"
APP_PID=

ms() { printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000)); }
echo "tray restart: restarts $restarts (SIGTERM and SIGKILL in turn); icon back after" \
  "$(ms $((total / restarts))) s on average, $(ms "$slowest") s at most (tray start" \
  "included); time $(($(date +%s) - drill_started)) s"
