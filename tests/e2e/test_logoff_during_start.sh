# Logging off while a start-up message box waits for the user: the box goes, the
# settings are saved and the program ends, instead of living on without a window.
source "$E2E_DIR/lib.sh"

mkdir -p "$DATA_DIR"
printf '%s\r\n' 'Date, Time, ACLineStatus, BatteryFlag, BatteryLifePercent, BatteryLifeTime' \
  "$(date -d '-1 hour' +%Y-%m-%d),10:00:00,Battery,High,80,01:00:00" 'damaged' \
  >"$DATA_DIR/LOGBatt.csv"
start_app
# The notice about the damaged line comes before the main window.
wait_for 15 sh -c 'xdotool search --onlyvisible --name "^Zemtrel$" | grep -q .' ||
  fail "no start-up message appeared"
kill -TERM "$APP_PID"
wait_for 10 sh -c "! kill -0 $APP_PID" || fail "the program still runs 10 s after SIGTERM"
wait "$APP_PID"
status=$?
[ "$status" -eq 0 ] || fail "SIGTERM during the start-up message ended the program with $status"
grep -q '^minutePerPixel=1'$'\r''$' "$DATA_DIR/Zemtrel.ini" || fail "the settings were not saved"
echo "log-off during start: ok"
