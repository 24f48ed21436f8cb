# The log lines of a discharging laptop, a charging laptop and a desktop without a
# battery across one minute boundary. The three copies run side by side on the one
# display, each as its own user (home and runtime folder), to pay for one boundary only.
source "$E2E_DIR/lib.sh"

header='Date, Time, ACLineStatus, BatteryFlag, BatteryLifePercent, BatteryLifeTime'
machines=(discharging charging desktop)
declare -A device=(
  [discharging]="$FIXTURES/umockdev/discharging-laptop.umockdev"
  [charging]="$FIXTURES/umockdev/charging-laptop.umockdev"
  [desktop]="$FIXTURES/umockdev/desktop-no-battery.umockdev"
)
# What each machine must log after the date and time:
# - 28.5 of 50 Wh on battery is 57 % (between the low and high marks: Normal), and
#   28.5 Wh at 9.6 W lasts 10687 s;
# - on mains, charging at 40 of 50 Wh: 80 % is above the high mark, so High-Charging,
#   and no remaining time while on AC;
# - mains without any battery: no system battery, nothing known about a charge.
declare -A expected=(
  [discharging]='Battery,Normal,57,02:58:07'
  [charging]='AC,High-Charging,80,Unknown'
  [desktop]='AC,No system battery,Unknown,Unknown'
)
declare -A umockdev_pid

# start_as_user NAME DEVICE: the program on a mocked machine, with a home and a runtime
# folder of its own (one copy runs per runtime folder).
start_as_user() {
  local name=$1 user="$E2E_TMP/$1"
  mkdir -p "$user/home" "$user/runtime"
  chmod 700 "$user/runtime"
  HOME="$user/home" XDG_RUNTIME_DIR="$user/runtime" XDG_CONFIG_HOME="$user/home/.config" \
    umockdev-run --device "$2" -- "$ZEMTREL" >>"$user/app.log" 2>&1 &
  umockdev_pid[$name]=$!
}

user_data() { printf '%s' "$E2E_TMP/$1/home/Documents/Brandvik/Zemtrel"; }
# The program itself runs as the child of umockdev-run.
user_program() { pgrep -P "${umockdev_pid[$1]}" | head -n 1; }
user_window() { xdotool search --onlyvisible --pid "$(user_program "$1")" --name '^Zemtrel$'; }

# A start in the last seconds of a minute could miss the boundary; wait for the next one.
while [ "$(date +%-S)" -ge 52 ]; do sleep 0.5; done
for name in "${machines[@]}"; do
  start_as_user "$name" "${device[$name]}"
done
for name in "${machines[@]}"; do
  wait_for 20 user_window "$name" || fail "the $name machine's window did not appear"
done
[ "$(xdotool search --onlyvisible --name '^Zemtrel$' | wc -l)" -ge 3 ] ||
  fail "the three copies are not running side by side"

for name in "${machines[@]}"; do
  data=$(user_data "$name")
  wait_for 75 test -s "$data/LOGBatt.csv" || fail "$name: no log line within a minute"
done
sleep 1
for name in "${machines[@]}"; do
  data=$(user_data "$name")
  for log in LOGBatt.csv LOG.csv; do
    file="$data/$log"
    [ -f "$file" ] || fail "$name: $log was not written"
    [ "$(wc -l <"$file")" -eq 2 ] || fail "$name: $log should hold the header and one line: $(cat -A "$file")"
    [ "$(head -n 1 "$file")" = "$header"$'\r' ] || fail "$name: $log header: $(head -n 1 "$file" | cat -A)"
    line=$(tail -n 1 "$file")
    [[ $line =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2},[0-9]{2}:[0-9]{2}:[0-9]{2},(.*)$'\r'$ ]] ||
      fail "$name: $log line has no date, time and CR LF: $(printf '%s' "$line" | cat -A)"
    [ "${BASH_REMATCH[1]}" = "${expected[$name]}" ] ||
      fail "$name: $log line '${BASH_REMATCH[1]}', expected '${expected[$name]}'"
  done
done

for name in "${machines[@]}"; do
  kill -TERM "$(user_program "$name")"
done
for name in "${machines[@]}"; do
  wait "${umockdev_pid[$name]}" || fail "$name: the program did not end cleanly on SIGTERM"
done
echo "power states: ok"
