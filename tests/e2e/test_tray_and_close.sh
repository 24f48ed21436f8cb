# The resident program on a real tray: its picture, the double-click, closing into the
# tray, a second start, the tray host restarting, and logging off (SIGTERM).
source "$E2E_DIR/lib.sh"

start_tray
start_app_on_battery
wait_for 15 main_window || fail "the main window did not appear"
window=$(main_window)

# On battery at 57 %: the upright battery with red and yellow bands and the red arrow.
wait_for 10 tray_pixel FF0000 || fail "no red in the tray"
tray_pixel FFFF00 >/dev/null || fail "no yellow band in the tray picture"
tray_pixel 00FF00 >/dev/null && fail "a 57 % upright battery shows no green band"
read -r icon_x icon_y < <(tray_pixel FF0000)

# A double-click on the icon hides the front window, another shows it again.
xdotool mousemove --sync "$icon_x" "$icon_y" click --repeat 2 --delay 80 1
wait_for 5 sh -c '[ -z "$(xdotool search --onlyvisible --name "^Zemtrel$")" ]' ||
  fail "double-clicking the icon did not hide the window"
xdotool mousemove --sync "$icon_x" "$icon_y" click --repeat 2 --delay 80 1
wait_for 5 main_window || fail "double-clicking the icon did not show the window"

# Closing through the popup menu while resident only hides; nothing is written.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --sync $((X + 60)) $((Y + 40)) click 3
sleep 0.5
xdotool key f c
wait_for 5 sh -c '[ -z "$(xdotool search --onlyvisible --name "^Zemtrel$")" ]' ||
  fail "閉じる(&C) did not hide the window"
[ ! -e "$DATA_DIR/Zemtrel.ini" ] || fail "closing into the tray wrote the settings"
kill -0 "$(program_pid)" || fail "the program ended"

# A second start shows the hidden window.
timeout 20 "$ZEMTREL" || fail "the second copy did not exit with 0"
wait_for 5 main_window || fail "the second start did not show the hidden window"

# The tray host restarts: the icon comes back.
kill "$TRAY_PID"
sleep 1
start_tray
wait_for 10 tray_pixel FF0000 || fail "the icon did not come back after the tray restarted"

# Logging off: SIGTERM saves every key in the save order and ends with 0.
kill -TERM "$(program_pid)"
wait "$APP_PID"
status=$?
[ "$status" -eq 0 ] || fail "SIGTERM ended the program with $status"
keys=$(tr -d '\r' <"$DATA_DIR/Zemtrel.ini" | sed -n 's/=.*//p' | tr '\n' ' ')
expected="IconType01 Left Top Width Height minutePerPixel rightEndIsCurrent rightEndTime deleteTimer StayInTaskTray StayInTaskTrayAndHideAtRun StayInTaskTrayAndOpenAtRun showStatusBar ShowXAxis ShowYAxis ShowUnknownFactor1 ShowUnknownFactor2 CloseByDoubleClick OpenByDoubleClickAtTaskTray CloseByDoubleClickAtTaskTray ShowExitMenuInTaskTray colorBGoff colorBGac colorBGbatt colorBGmix colorScale1 colorScale2 colorGraph statusBarPanel0Index statusBarPanel1Index statusBarPanel2Index statusBarPanel3Index statusBarPanel4Index statusBarPanel5Index movingAvgMax makeEndlessLog "
[ "$keys" = "$expected" ] || fail "saved keys: $keys"
head -c 9 "$DATA_DIR/Zemtrel.ini" | od -c | grep -q '\\r  \\n' || fail "the settings file has no CR LF"
echo "tray and close: ok"
