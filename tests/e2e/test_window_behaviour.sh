# The frameless main window: dragged by the graph, resized by its edge, kept on top by
# its switch (written at once), and the popup menu with its items.
source "$E2E_DIR/lib.sh"

start_tray
start_app_on_battery
wait_for 15 main_window || fail "the main window did not appear"
window=$(main_window)
eval "$(xdotool getwindowgeometry --shell "$window")"
start_x=$X start_y=$Y start_width=$WIDTH

# Dragging on the graph moves the window.
xdotool mousemove --sync $((X + 80)) $((Y + 40)) mousedown 1
xdotool mousemove --sync $((X + 130)) $((Y + 90))
xdotool mousemove --sync $((X + 180)) $((Y + 140)) mouseup 1
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$X" -ge $((start_x + 40)) ] && [ "$Y" -ge $((start_y + 40)) ] ||
  fail "dragging did not move the window ($start_x,$start_y -> $X,$Y)"

# Dragging the right edge makes it wider.
xdotool mousemove --sync $((X + WIDTH - 2)) $((Y + HEIGHT / 2)) mousedown 1
xdotool mousemove --sync $((X + WIDTH + 40)) $((Y + HEIGHT / 2))
xdotool mousemove --sync $((X + WIDTH + 80)) $((Y + HEIGHT / 2)) mouseup 1
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" -ge $((start_width + 50)) ] || fail "dragging the edge did not resize ($start_width -> $WIDTH)"

# The popup menu: 設定(&S) then 常に手前に表示(&A).
xdotool mousemove --sync $((X + 60)) $((Y + 40)) click 3
sleep 0.5
screenshot "$E2E_TMP/menu.png"
xdotool key s
sleep 0.5
screenshot "$E2E_TMP/menu-setup.png"
xdotool key a
sleep 0.5
xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "not kept on top"
tr -d '\r' <"$DATA_DIR/Zemtrel.ini" | grep -qx 'StayOnTop=1' || fail "StayOnTop was not written at once"
main_window >/dev/null || fail "the window vanished when put on top"

if [ -n "${E2E_SCREENSHOTS:-}" ]; then
  mkdir -p "$E2E_SCREENSHOTS"
  cp "$E2E_TMP/menu.png" "$E2E_TMP/menu-setup.png" "$E2E_SCREENSHOTS/"
fi
kill -TERM "$(program_pid)"
wait "$APP_PID" || true
echo "window behaviour: ok"
