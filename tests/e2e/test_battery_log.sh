# The battery log of a discharging machine across a minute boundary, and a restart that
# trims an old log at the right line.
source "$E2E_DIR/lib.sh"

header='Date, Time, ACLineStatus, BatteryFlag, BatteryLifePercent, BatteryLifeTime'
start_app_on_battery
wait_for 15 main_window || fail "the main window did not appear"
# The first minute boundary after the start writes one line to each log.
wait_for 70 test -s "$DATA_DIR/LOGBatt.csv" || fail "no log line within a minute"
sleep 1
for log in LOGBatt.csv LOG.csv; do
  [ "$(wc -l <"$DATA_DIR/$log")" -eq 2 ] || fail "$log should hold the header and one line"
  [ "$(head -n 1 "$DATA_DIR/$log")" = "$header"$'\r' ] || fail "$log header: $(head -n 1 "$DATA_DIR/$log")"
  tail -n 1 "$DATA_DIR/$log" | grep -q -E \
    '^[0-9]{4}-[0-9]{2}-[0-9]{2},[0-9]{2}:[0-9]{2}:0[0-9],Battery,Normal,57,02:58:07'$'\r''$' ||
    fail "$log line: $(tail -n 1 "$DATA_DIR/$log")"
done
# The status bar shows its panels (the bar's strip is not plain window colour).
eval "$(xdotool getwindowgeometry --shell "$(main_window)")"
screenshot "$E2E_TMP/window.png"
colours=$(convert "$E2E_TMP/window.png" -crop "${WIDTH}x12+${X}+$((Y + HEIGHT - 15))" +repage \
  -format %k info:)
[ "$colours" -gt 2 ] || fail "the status bar shows no text"
kill -TERM "$(program_pid)"
wait "$APP_PID" || true

# A log with lines older than the 30 days kept, and recent ones: the restart drops the old.
old=$(date -d '-40 days' +%Y-%m-%d)
recent=$(date -d '-1 day' +%Y-%m-%d)
printf '%s\r\n' "$header" "$old,10:00:00,AC,High,90,Unknown" "$old,10:01:00,AC,High,91,Unknown" \
  "$recent,10:00:00,Battery,High,80,01:00:00" "$recent,10:01:00,Battery,High,79,00:59:00" \
  >"$DATA_DIR/LOGBatt.csv"
start_app_on_battery
wait_for 15 main_window || fail "the main window did not appear after the restart"
sleep 1
expected=$(printf '%s\r\n' "$header" "$recent,10:00:00,Battery,High,80,01:00:00" \
  "$recent,10:01:00,Battery,High,79,00:59:00")
actual=$(head -n 3 "$DATA_DIR/LOGBatt.csv")
[ "$actual" = "$expected" ] || fail "trimmed log: $(cat -A "$DATA_DIR/LOGBatt.csv")"
[ ! -e "$DATA_DIR/LOGtemp.csv" ] || fail "LOGtemp.csv was left behind"
kill -TERM "$(program_pid)"
wait "$APP_PID" || true
echo "battery log: ok"
