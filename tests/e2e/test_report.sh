# zemtrel-report from the command line: exit codes, a picture without a display, a log
# that stays untouched, and the status texts of a fixture power supply.
source "$E2E_DIR/lib.sh"

REPORT=${ZEMTREL_REPORT:-$(dirname "$ZEMTREL")/../report/zemtrel-report}
[ -x "$REPORT" ] || fail "zemtrel-report not found at $REPORT"
header='Date, Time, ACLineStatus, BatteryFlag, BatteryLifePercent, BatteryLifeTime'

# expect_exit CODE ARGUMENTS...: runs the program, its stderr in $E2E_TMP/err.
expect_exit() {
  local expected=$1
  shift
  local code=0
  "$REPORT" "$@" >"$E2E_TMP/out" 2>"$E2E_TMP/err" || code=$?
  [ "$code" -eq "$expected" ] || fail "$* exited $code, not $expected: $(cat "$E2E_TMP/err")"
}

# Bad options: a reason and the usage line.
for arguments in "" "graph" "graph --output x.png --size 10" "status --format xml" \
  "graph --output x.png --minutes-per-pixel 3" "graph --output x.png --right-end soon"; do
  # shellcheck disable=SC2086
  expect_exit 2 $arguments
  grep -q '^usage: zemtrel-report' "$E2E_TMP/err" || fail "no usage line for '$arguments'"
done
expect_exit 0 --help
grep -q -- '--minutes-per-pixel' "$E2E_TMP/out" || fail "--help does not list the options"

# Thirty days of one line a minute, one damaged line among them.
log="$E2E_TMP/LOG.csv"
{
  printf '%s\r\n' "$header"
  for day in $(seq 1 30); do
    for hour in $(seq 0 23); do
      for minute in $(seq 0 59); do
        if (( (day + hour / 8) % 2 )); then
          printf '2012-04-%02d,%02d:%02d:00,Battery,High,%d,01:00:00\r\n' \
            "$day" "$hour" "$minute" $((100 - (hour * 60 + minute) % 90))
        else
          printf '2012-04-%02d,%02d:%02d:00,AC,High-Charging,%d,Unknown\r\n' \
            "$day" "$hour" "$minute" $((10 + minute))
        fi
      done
    done
  done
  printf '2012-04-30,23:5\r\n'
} >"$log"
before=$(sha256sum <"$log")

(
  unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
  "$REPORT" graph --log "$log" --output "$E2E_TMP/history.png" --size 600x150 \
    --minutes-per-pixel 60 --right-end "2012-05-01 00:00"
) 2>"$E2E_TMP/err" || fail "graph without a display failed: $(cat "$E2E_TMP/err")"
grep -q '1 damaged line(s) left out of the graph (first: line 43202)' "$E2E_TMP/err" ||
  fail "no note of the damaged line: $(cat "$E2E_TMP/err")"
[ "$(identify -format '%wx%h' "$E2E_TMP/history.png")" = "618x163" ] ||
  fail "picture size $(identify -format '%wx%h' "$E2E_TMP/history.png")"
[ "$(sha256sum <"$log")" = "$before" ] || fail "the log was changed"
colours=$(convert "$E2E_TMP/history.png" -format %k info:)
[ "$colours" -gt 4 ] || fail "the picture holds only $colours colours"

# The default log is LOGBatt.csv of the data folder, also only read.
mkdir -p "$DATA_DIR"
cp "$log" "$DATA_DIR/LOGBatt.csv"
expect_exit 0 graph --output "$E2E_TMP/default.png" --right-end "2012-05-01 00:00"
cmp -s "$log" "$DATA_DIR/LOGBatt.csv" || fail "LOGBatt.csv was changed"
[ ! -e "$DATA_DIR/LOGtemp.csv" ] || fail "a temporary log was left"

expect_exit 3 graph --log "$E2E_TMP/none.csv" --output "$E2E_TMP/x.png"
grep -q 'none.csv' "$E2E_TMP/err" || fail "the unreadable log is not named"
expect_exit 4 graph --log "$log" --output "$E2E_TMP/no/such/folder/x.png"
expect_exit 2 graph --log "$log" --output "$log"
[ "$(sha256sum <"$log")" = "$before" ] || fail "the log was overwritten"

# Status texts of a discharging battery.
supply="$E2E_TMP/power_supply"
mkdir -p "$supply/AC" "$supply/BAT0"
echo Mains >"$supply/AC/type"
echo 0 >"$supply/AC/online"
echo Battery >"$supply/BAT0/type"
echo Discharging >"$supply/BAT0/status"
echo 1 >"$supply/BAT0/present"
echo 28500000 >"$supply/BAT0/energy_now"
echo 50000000 >"$supply/BAT0/energy_full"
echo 10000000 >"$supply/BAT0/power_now"
ZEMTREL_POWER_SUPPLY_ROOT=$supply expect_exit 0 status --format csv
grep -q -E '^[0-9]{4}-[0-9]{2}-[0-9]{2},[0-9]{2}:[0-9]{2}:[0-9]{2},Battery,Normal,57,02:51:00'$'\r''$' \
  "$E2E_TMP/out" || fail "csv line: $(cat "$E2E_TMP/out")"
expect_exit 0 status --power-supply-root "$supply"
[ "$(cut -d: -f1 "$E2E_TMP/out" | tr '\n' ' ')" = "date ac flag percent remaining end " ] ||
  fail "status names: $(cat "$E2E_TMP/out")"
grep -q '^percent: 57$' "$E2E_TMP/out" || fail "status percent: $(cat "$E2E_TMP/out")"
echo "ok"
