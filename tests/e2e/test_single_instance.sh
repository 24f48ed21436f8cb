# A second start brings the running copy's minimised window back and ends with 0; a second
# start during the first copy's start delay ends quietly.
source "$E2E_DIR/lib.sh"

start_app
wait_for 15 main_window || fail "the main window did not appear"
window=$(main_window)

xdotool windowminimize --sync "$window"
[ -z "$(main_window)" ] || fail "the window should be minimised now"

timeout 20 "$ZEMTREL" || fail "the second copy did not exit with 0"
wait_for 5 main_window || fail "the second start did not bring the minimised window back"
[ "$(main_window)" = "$window" ] || fail "a second window appeared"
[ "$(xdotool search --onlyvisible --name '^Zemtrel$' | wc -l)" -eq 1 ] || fail "more than one main window"
kill -0 "$APP_PID" || fail "the first copy ended"
stop_app

# The first copy waits 5 seconds before its window exists; the second one ends at once.
start_app /d5
sleep 1
started=$(date +%s)
timeout 20 "$ZEMTREL" || fail "the second copy during the delay did not exit with 0"
[ $(( $(date +%s) - started )) -le 3 ] || fail "the second copy waited for the delay"
[ -z "$(main_window)" ] || fail "a window appeared during the delay"
wait_for 15 main_window || fail "the first copy did not come up after its delay"
stop_app
echo "single instance: ok"
