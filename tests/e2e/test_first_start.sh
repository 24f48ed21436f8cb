# The very first start of a new user: no Documents folder, no settings, no logs. The
# window comes up with the default placement and no message, the data folder is made,
# only the logs are written in the first minute, and SIGTERM saves the default settings.
# The machine is the mocked discharging laptop, so the log line is the same on every
# host (a developer's laptop would log its own battery).
source "$E2E_DIR/lib.sh"

header='Date, Time, ACLineStatus, BatteryFlag, BatteryLifePercent, BatteryLifeTime'
[ ! -e "$HOME/Documents" ] || fail "the test needs a home without a Documents folder"

# Files in the home before the program runs (the window manager writes its own).
home_files() { (cd "$HOME" && find . -type f | sort); }
before=$(home_files)

# No window titled like ours but the main one: a message box would be a second one.
windows_ok() {
  local ids
  ids=$(xdotool search --onlyvisible --name '^Zemtrel$' || true)
  [ "$(printf '%s\n' "$ids" | grep -c .)" -eq 1 ] || return 1
  eval "$(xdotool getwindowgeometry --shell "$ids")"
  [ "$WIDTH" -eq 160 ] && [ "$HEIGHT" -eq 120 ]
}

# Only the two logs may appear in the data folder before the settings are saved.
data_ok() {
  local extra
  extra=$(find "$DATA_DIR" -mindepth 1 ! -name LOGBatt.csv ! -name LOG.csv -printf '%f ')
  [ -z "$extra" ] || { echo "unexpected in the data folder: $extra"; return 1; }
}

# Leave time to see the empty folder before the first boundary.
while [ "$(date +%-S)" -ge 50 ]; do sleep 0.5; done
start_app_on_battery
wait_for 15 main_window || fail "the main window did not appear"
[ -d "$DATA_DIR" ] || fail "the data folder $DATA_DIR was not created"
eval "$(xdotool getwindowgeometry --shell "$(main_window)")"
[ "$X,$Y,$WIDTH,$HEIGHT" = "16,16,160,120" ] ||
  fail "the first window is at $X,$Y ${WIDTH}x$HEIGHT, not 16,16 160x120"

# Watch the whole first minute: one window, nothing but the logs.
for _ in $(seq 150); do
  windows_ok || fail "a second window (message box?) or a changed main window appeared"
  data_ok || fail "something besides the logs was written in the first minute"
  [ -s "$DATA_DIR/LOGBatt.csv" ] && break
  sleep 0.5
done
[ -s "$DATA_DIR/LOGBatt.csv" ] || fail "no log line within a minute"
sleep 1
windows_ok || fail "a message box appeared when the first line was written"
data_ok || fail "something besides the logs was written with the first line"
for log in LOGBatt.csv LOG.csv; do
  file="$DATA_DIR/$log"
  [ -f "$file" ] || fail "$log was not created (the endless log is on by default)"
  [ "$(wc -l <"$file")" -eq 2 ] || fail "$log should hold the header and one line: $(cat -A "$file")"
  [ "$(head -n 1 "$file")" = "$header"$'\r' ] || fail "$log header: $(head -n 1 "$file" | cat -A)"
  tail -n 1 "$file" | grep -q -E \
    '^[0-9]{4}-[0-9]{2}-[0-9]{2},[0-9]{2}:[0-9]{2}:[0-9]{2},Battery,Normal,57,02:58:07'$'\r''$' ||
    fail "$log line: $(tail -n 1 "$file" | cat -A)"
done
# Outside the data folder the program leaves the home as it was.
new=$(comm -13 <(printf '%s\n' "$before") <(home_files) | grep -v '^./Documents/Brandvik/Zemtrel/' || true)
[ -z "$new" ] || fail "files written outside the data folder: $new"

kill -TERM "$(program_pid)"
wait "$APP_PID" || fail "SIGTERM did not end the program with 0"
data_files() { find "$DATA_DIR" -mindepth 1 -printf '%f\n' | sort | tr '\n' ' '; }
[ "$(data_files)" = "LOG.csv LOGBatt.csv Zemtrel.ini " ] || fail "data folder after the end: $(data_files)"
# Every key with its default, in the order a close saves them; the window where it was.
expected=$(printf '%s\r\n' '[Setup]' IconType01=0 Left=16 Top=16 Width=160 Height=120 \
  minutePerPixel=1 rightEndIsCurrent=1 rightEndTime=214060320 deleteTimer=43200 \
  StayInTaskTray=1 StayInTaskTrayAndHideAtRun=0 StayInTaskTrayAndOpenAtRun=1 showStatusBar=1 \
  ShowXAxis=1 ShowYAxis=1 ShowUnknownFactor1=0 ShowUnknownFactor2=0 CloseByDoubleClick=1 \
  OpenByDoubleClickAtTaskTray=1 CloseByDoubleClickAtTaskTray=1 ShowExitMenuInTaskTray=0 \
  colorBGoff=16777215 colorBGac=13172680 colorBGbatt=13158655 colorBGmix=13172735 \
  colorScale1=65280 colorScale2=32768 colorGraph=0 statusBarPanel0Index=1 \
  statusBarPanel1Index=2 statusBarPanel2Index=3 statusBarPanel3Index=4 statusBarPanel4Index=5 \
  statusBarPanel5Index=6 movingAvgMax=180 makeEndlessLog=1)
actual=$(cat "$DATA_DIR/Zemtrel.ini")
[ "$actual" = "$expected" ] ||
  fail "Zemtrel.ini differs from the defaults: $(diff <(printf '%s\n' "$expected") <(printf '%s\n' "$actual") | cat -A)"
echo "first start: ok"
