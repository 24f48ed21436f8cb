# Drill: the program killed with SIGKILL at a random moment of a start that trims a
# two-year log (1,051,200 lines) down to its last 30 days. After every kill LOGBatt.csv
# must be exactly the old log or exactly the trimmed one (plus at most one complete minute
# line), never a mix; the next, unkilled start must end with exactly the trimmed log, no
# LOGtemp.csv left behind and no box.
#
# The log has no lines from an hour before to three hours after the 30-day cut, so the
# trimmed content is the same for every start within three hours of making the log.
# Short form (CI): 10 kills. DRILL_LONG=1: 50 kills.
source "$E2E_DIR/lib.sh"

# Local time without daylight-saving jumps, for the program and the log alike.
export TZ=UTC
if [ "${DRILL_LONG:-0}" = 1 ]; then rounds=50; else rounds=10; fi
header='Date, Time, ACLineStatus, BatteryFlag, BatteryLifePercent, BatteryLifeTime'
line_pattern='^[0-9]{4}-[0-9]{2}-[0-9]{2},[0-9]{2}:[0-9]{2}:[0-9]{2},[^,]*,[^,]*,[^,]*,[^,]*'$'\r''$'
drill_started=$(date +%s)
log="$DATA_DIR/LOGBatt.csv"
temp="$DATA_DIR/LOGtemp.csv"
mkdir -p "$DATA_DIR"

# A copy left running by a failure would outlive the X server's cleanup, which only ends
# its own children.
finish() {
  local status=$?
  if [ -n "${APP_PID:-}" ]; then
    kill -KILL "$APP_PID" 2>/dev/null || true
  fi
  exit "$status"
}
trap finish EXIT

# Microseconds since the epoch, without a fork.
now_us() {
  now=${EPOCHREALTIME/[.,]/}
}

# Sleeps until shortly before the moment (microseconds since the epoch), then busy-waits
# the rest: sleep alone is too coarse, and a long busy wait would take a core from the
# program.
wait_until_us() {
  now_us
  local left=$(($1 - now - 20000))
  if [ "$left" -gt 0 ]; then sleep "$((left / 1000000)).$(printf %06d $((left % 1000000)))"; fi
  now_us
  while [ "$now" -lt "$1" ]; do now_us; done
}

# The pid's visible windows: exactly the main window, no message box beside it.
only_main_window() {
  local windows
  windows=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null) || return 1
  [ "$(wc -l <<<"$windows")" -eq 1 ] || return 1
  ! xprop -id "$windows" _NET_WM_WINDOW_TYPE | grep -q DIALOG
}

# Two years of one line a minute, with the gap around the cut, generated once.
original="$E2E_TMP/two-years.csv"
trimmed="$E2E_TMP/trimmed.csv"
now_minute=$(($(date +%s) / 60 * 60))
cut=$((now_minute - 30 * 86400))
recent_first=$((cut + 3 * 3600))
recent_lines=$(((now_minute - 300 - recent_first) / 60 + 1))
old_lines=$((1051200 - recent_lines))
{
  printf '%s\r\n' "$header"
  awk -v old_last=$((cut - 3600)) -v old_lines="$old_lines" -v recent_first="$recent_first" \
    -v recent_lines="$recent_lines" '
    function lines(first, count,   i, t, day, date) {
      for (i = 0; i < count; i++) {
        t = first + i * 60
        if (int(t / 86400) != day) { day = int(t / 86400); date = strftime("%Y-%m-%d", t) }
        printf "%s,%02d:%02d:00,%s\r\n", date, int(t % 86400 / 3600), int(t % 3600 / 60),
          rest[int(t / 3600) % 4 + 1]
      }
    }
    BEGIN {
      split("Battery,High,57,01:23:45|AC,High-Charging,95,Unknown|Battery,Low,12,00:20:00|AC,No system battery,Unknown,Unknown", rest, "|")
      day = -1
      lines(old_last - (old_lines - 1) * 60, old_lines)
      lines(recent_first, recent_lines)
    }'
} >"$original"
[ "$(wc -l <"$original")" -eq 1051201 ] || fail "the generated log has $(wc -l <"$original") lines"
{
  head -n 1 "$original"
  tail -n +$((old_lines + 2)) "$original"
} >"$trimmed"
original_size=$(stat -c %s "$original")
trimmed_size=$(stat -c %s "$trimmed")
generated=$(($(date +%s) - drill_started))

# log_state [LINES]: prints the state of LOGBatt.csv: original, trimmed, or trimmed+line
# (followed by up to LINES complete lines, 1 by default: each start that lives through a
# minute boundary adds one); fails on anything else.
log_state() {
  local lines
  if cmp -s "$original" "$log"; then
    echo original
  elif cmp -s "$trimmed" "$log"; then
    echo trimmed
  elif [ "$(stat -c %s "$log")" -gt "$trimmed_size" ] &&
    cmp -s -n "$trimmed_size" "$trimmed" "$log" &&
    lines=$(tail -c +$((trimmed_size + 1)) "$log" | tr -cd '\n' | wc -c) &&
    [ "$lines" -le "${1:-1}" ] &&
    [ "$(tail -c +$((trimmed_size + 1)) "$log" | grep -c -v -E "$line_pattern")" -eq 0 ] &&
    [ "$(tail -c 2 "$log" | od -An -c | tr -d ' ')" = '\r\n' ]; then
    echo trimmed+line
  else
    fail "LOGBatt.csv ($(stat -c %s "$log") bytes) is neither the old log ($original_size)" \
      "nor the trimmed one ($trimmed_size), first difference from the trimmed one:" \
      "$(cmp "$trimmed" "$log" 2>&1 | head -n 1)"
  fi
}

# True once the program has loaded (and trimmed) the log: its window is up, it holds no
# log file open and it sleeps, sampled five times in 0.4 s (a load keeps it runnable). The
# window alone is not enough: it can map before the load begins.
load_done() {
  local sample fd
  xdotool search --onlyvisible --pid "$1" >/dev/null 2>&1 || return 1
  for sample in 1 2 3 4 5; do
    for fd in "/proc/$1/fd/"*; do
      case "$(readlink "$fd")" in "$DATA_DIR"/LOG*) return 1 ;; esac
    done
    [ "$(awk '{ print $3 }' "/proc/$1/stat")" = S ] || return 1
    if [ "$sample" -lt 5 ]; then sleep 0.1; fi
  done
}

trimmed_now() {
  [ ! -e "$temp" ] && [ "$(stat -c %s "$log")" -lt "$original_size" ]
}

# One unkilled start first: how long a start with trimming takes.
cp "$original" "$log"
now_us
measure_started=$now
start_app
until trimmed_now; do
  kill -0 "$APP_PID" 2>/dev/null || fail "the program ended during its first start"
  now_us
  [ $((now - measure_started)) -lt 120000000 ] || fail "the first start did not trim in 2 minutes"
  sleep 0.01
done
now_us
full_start=$((now - measure_started))
state=$(log_state)
[ "$state" != original ] || fail "the first start did not trim"
wait_for 30 load_done "$APP_PID" || fail "the first start did not finish"
only_main_window "$APP_PID" || fail "the first start showed a box"
kill -TERM "$APP_PID"
wait "$APP_PID" || fail "SIGTERM did not end the program with 0"

before=0 during=0 after=0 after_line=0 temp_beside_trimmed=0 resume_max=0
delay_span=$((full_start * 3 / 2))
for round in $(seq "$rounds"); do
  cp "$original" "$log"
  rm -f "$temp" "$DATA_DIR/LOG.csv"
  delay=$(((RANDOM * 32768 + RANDOM) % delay_span))
  now_us
  started=$now
  start_app
  wait_until_us $((started + delay))
  # Quietly: bash would announce the "Killed" at its next command.
  {
    kill -KILL "$APP_PID"
    status=0
    wait "$APP_PID" || status=$?
  } 2>/dev/null
  [ "$status" -eq 137 ] || fail "round $round: the program ended with $status before its SIGKILL"
  state=$(log_state)
  case "$state" in
    original) if [ -e "$temp" ]; then during=$((during + 1)); else before=$((before + 1)); fi ;;
    trimmed) after=$((after + 1)) ;;
    trimmed+line) after_line=$((after_line + 1)) ;;
  esac
  # The replacement renames LOGtemp.csv, so none should be left beside the trimmed log.
  if [ "$state" != original ] && [ -e "$temp" ]; then
    temp_beside_trimmed=$((temp_beside_trimmed + 1))
  fi
  kill_state=$state
  if [ -e "$temp" ]; then kill_state+=" with LOGtemp.csv"; fi

  # The next start finishes the job.
  now_us
  started=$now
  start_app
  if ! wait_for $((full_start * 3 / 1000000 + 30)) load_done "$APP_PID"; then
    fail "round $round: the start after a kill ($kill_state) did not finish loading"
  fi
  [ ! -e "$temp" ] ||
    fail "round $round: LOGtemp.csv left behind by the start after a kill ($kill_state)"
  state=$(log_state 2)
  [ "$state" != original ] ||
    fail "round $round: the start after a kill ($kill_state) did not trim"
  now_us
  resume=$((now - started))
  if [ "$resume" -gt "$resume_max" ]; then resume_max=$resume; fi
  only_main_window "$APP_PID" || fail "round $round: a box at the start after a kill"
  kill -TERM "$APP_PID"
  wait "$APP_PID" || fail "round $round: SIGTERM did not end the program with 0"
done
APP_PID=

ms() { printf '%d.%03d' $(($1 / 1000000)) $(($1 / 1000 % 1000)); }
echo "kill during trim: rounds $rounds; log generated in $generated s; a start with trimming" \
  "$(ms "$full_start") s; kills 0-$(ms "$delay_span") s after the start;" \
  "before the trim $before, while writing LOGtemp.csv $during, after it $after," \
  "after it and a minute line $after_line; LOGtemp.csv beside the trimmed log" \
  "$temp_beside_trimmed; slowest start after a kill $(ms "$resume_max") s;" \
  "time $(($(date +%s) - drill_started)) s"
