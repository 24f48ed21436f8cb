# Drill: copies of the program killed with SIGKILL around the minute boundary, where each
# appends its minute line to LOGBatt.csv and then LOG.csv. Afterwards both logs must be
# whole (the seeded log byte for byte, then nothing or exactly one complete line) and a
# normal start must load them without a box.
#
# All copies run at the same time on the one X server, each with its own home, runtime
# folder (so each is the single instance of its own logon) and data folder. The minute
# line lands on the first 200 ms tick after second :00; Qt aligns those ticks to the
# monotonic clock, so every copy on a machine writes at about the same, machine-specific
# offset (measured here at 180-250 ms, later when the copies queue for the CPU). The kill
# window therefore spans a whole tick period and more; the long form then narrows it
# around the offsets seen so far. One more copy per round is never killed: the time stamp
# of its log gives the write offset of that round.
#
# Short form (CI): one boundary, 10 copies. DRILL_LONG=1: 5 boundaries x 10 copies.
source "$E2E_DIR/lib.sh"

if [ "${DRILL_LONG:-0}" = 1 ]; then rounds=5; else rounds=1; fi
copies=10
window_lo=0 window_hi=300000 # microseconds after :00
header='Date, Time, ACLineStatus, BatteryFlag, BatteryLifePercent, BatteryLifeTime'
drill_started=$(date +%s)

live_pids=()
# Copies left running by a failure would outlive the X server's cleanup, which only
# ends its own children.
finish() {
  local status=$? pid
  for pid in "${live_pids[@]}"; do
    kill -KILL "$pid" 2>/dev/null || true
  done
  exit "$status"
}
trap finish EXIT

# Microseconds since the epoch, without a fork (a fork costs more than the window's grain).
now_us() {
  now=${EPOCHREALTIME/[.,]/}
}

# A file's modification time in microseconds since the epoch.
mtime_us() {
  local stamp
  stamp=$(stat -c %.6Y "$1")
  echo "${stamp/[.,]/}"
}

# Sleeps until the moment given in microseconds since the epoch (sleep's own grain is coarse;
# this only gets close).
sleep_until_us() {
  now_us
  local left=$(($1 - now))
  if [ "$left" -gt 0 ]; then sleep "$((left / 1000000)).$(printf %06d $((left % 1000000)))"; fi
}

copy_data() { echo "$E2E_TMP/round$1/copy$2/home/Documents/Brandvik/Zemtrel"; }

# start_copy ROUND COPY: the program in that copy's own home and runtime folder; its pid
# is in $copy_pid.
start_copy() {
  local dir="$E2E_TMP/round$1/copy$2"
  HOME="$dir/home" XDG_RUNTIME_DIR="$dir/runtime" XDG_CONFIG_HOME="$dir/home/.config" \
    "$ZEMTREL" >>"$dir/app.log" 2>&1 &
  copy_pid=$!
  live_pids+=("$copy_pid")
}

# The pid's visible windows: exactly the main window, no message box beside it.
only_main_window() {
  local windows
  windows=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null) || return 1
  [ "$(wc -l <<<"$windows")" -eq 1 ] || return 1
  ! xprop -id "$windows" _NET_WM_WINDOW_TYPE | grep -q DIALOG
}

# not_up COPY PID WHEN: fails saying how a copy that shows no window is doing.
not_up() {
  local status=0
  if kill -0 "$2" 2>/dev/null; then
    local thread waits=()
    for thread in "/proc/$2/task/"*; do
      waits+=("$(awk '{ print $3 }' "$thread/stat")/$(cat "$thread/wchan")")
    done
    fail "copy $1 was not up $3; its threads (state/wait): ${waits[*]}"
  fi
  wait "$2" || status=$?
  fail "copy $1 ended with $status before it was up $3: $(cat "$E2E_TMP/round$round/copy$1/app.log")"
}

grown() {
  [ "$(stat -c %s "$1")" -gt "$seed_size" ]
}

has_window() {
  xdotool search --onlyvisible --pid "$1" >/dev/null 2>&1
}

# A recent log of a few hundred lines (all kept by the 30-day trim), in the shapes the
# program writes, ending an hour before the drill so the new lines follow it.
seed="$E2E_TMP/seed.csv"
{
  printf '%s\r\n' "$header"
  awk -v end=$(($(date +%s) / 60 * 60 - 3600)) -v n=400 'BEGIN {
    split("AC,High-Charging,95,Unknown|Battery,High,57,01:23:45|AC,No system battery,Unknown,Unknown|Battery,Low,12,00:20:00|Unknown,Unknown,Unknown,Unknown|Undefine: 2,Normal,40,02:00:00", rest, "|")
    for (i = n - 1; i >= 0; i--)
      printf "%s,%s\r\n", strftime("%Y-%m-%d,%H:%M:%S", end - i * 60), rest[i % 6 + 1]
  }'
} >"$seed"
seed_size=$(stat -c %s "$seed")

before=0 between=0 after=0 killed=0 slowest_up=0
kill_min=-1 kill_max=-1 write_min=-1 write_max=-1
note_write() {
  local offset=$1
  if [ "$write_min" -lt 0 ] || [ "$offset" -lt "$write_min" ]; then write_min=$offset; fi
  if [ "$offset" -gt "$write_max" ]; then write_max=$offset; fi
}

# check_log FILE BOUNDARY: prints "none" or "line" for what follows the seed; fails on
# anything else (a changed seed, a partial line, two lines, a line of another minute).
check_log() {
  local file=$1 minute rest
  [ "$(stat -c %s "$file")" -ge "$seed_size" ] || fail "$file is shorter than the seeded log"
  cmp -s -n "$seed_size" "$seed" "$file" || fail "$file: the seeded content changed"
  rest=$(tail -c +$((seed_size + 1)) "$file" | od -An -c | tr -s ' \n' ' ')
  if [ "$(stat -c %s "$file")" -eq "$seed_size" ]; then
    echo none
    return
  fi
  minute=$(date -d "@$2" +%Y-%m-%d,%H:%M)
  # One line of the boundary's minute, its CR LF the only line end.
  [ "$(tail -c +$((seed_size + 1)) "$file" | tr -cd '\n' | wc -c)" -eq 1 ] ||
    fail "$file: not exactly one line after the seed:$rest"
  tail -c +$((seed_size + 1)) "$file" | grep -q -E "^$minute:0[0-9],[^,]*,[^,]*,[^,]*,[^,]*"$'\r''$' ||
    fail "$file: not a complete line of $minute after the seed:$rest"
  echo line
}

for round in $(seq "$rounds"); do
  for copy in $(seq 0 "$copies"); do
    mkdir -p "$(copy_data "$round" "$copy")" "$E2E_TMP/round$round/copy$copy/runtime"
    chmod 700 "$E2E_TMP/round$round/copy$copy/runtime"
    cp "$seed" "$(copy_data "$round" "$copy")/LOGBatt.csv"
    cp "$seed" "$(copy_data "$round" "$copy")/LOG.csv"
  done
  # Start 10 s before a boundary: eleven copies on two cores need a few seconds to come up.
  boundary=$((($(date +%s) + 10) / 60 * 60 + 60))
  sleep_until_us $(((boundary - 10) * 1000000))
  pids=()
  for copy in $(seq 0 "$copies"); do
    start_copy "$round" "$copy"
    pids[copy]=$copy_pid
  done
  for copy in $(seq 0 "$copies"); do
    while ! has_window "${pids[copy]}"; do
      [ "$(date +%s)" -lt $((boundary - 2)) ] || not_up "$copy" "${pids[copy]}" "2 s before the minute"
      sleep 0.2
    done
  done
  up=$(($(date +%s) - boundary + 10))
  if [ "$up" -gt "$slowest_up" ]; then slowest_up=$up; fi

  # Random kill moments in the window, then a busy wait: sleep cannot hit milliseconds.
  kill_at=()
  for copy in $(seq "$copies"); do
    kill_at[copy]=$((boundary * 1000000 + window_lo + (RANDOM * 32768 + RANDOM) % (window_hi - window_lo)))
  done
  sleep_until_us $((boundary * 1000000 - 300000))
  # Quietly: bash would announce every "Killed" at its next command.
  statuses=()
  {
    pending=$copies
    while [ "$pending" -gt 0 ]; do
      now_us
      for ((copy = 1; copy <= copies; copy++)); do
        if [ -n "${kill_at[copy]}" ] && [ "$now" -ge "${kill_at[copy]}" ]; then
          kill -KILL "${pids[copy]}" || true
          now_us
          offset=$((now - boundary * 1000000))
          if [ "$kill_min" -lt 0 ] || [ "$offset" -lt "$kill_min" ]; then kill_min=$offset; fi
          if [ "$offset" -gt "$kill_max" ]; then kill_max=$offset; fi
          kill_at[copy]=
          pending=$((pending - 1))
        fi
      done
    done
    for ((copy = 1; copy <= copies; copy++)); do
      statuses[copy]=0
      wait "${pids[copy]}" || statuses[copy]=$?
    done
  } 2>/dev/null
  for copy in $(seq "$copies"); do
    [ "${statuses[copy]}" -eq 137 ] || fail "copy $copy ended with ${statuses[copy]} before its SIGKILL"
    killed=$((killed + 1))
  done

  # The witness writes its line undisturbed; its time stamp is this round's write offset.
  wait_for 5 grown "$(copy_data "$round" 0)/LOG.csv" || fail "the unkilled copy wrote no minute line"
  note_write $(($(mtime_us "$(copy_data "$round" 0)/LOGBatt.csv") - boundary * 1000000))
  kill -TERM "${pids[0]}"
  wait "${pids[0]}" || fail "the unkilled copy did not end with 0 on SIGTERM"
  live_pids=()

  for copy in $(seq "$copies"); do
    data=$(copy_data "$round" "$copy")
    batt=$(check_log "$data/LOGBatt.csv" "$boundary")
    endless=$(check_log "$data/LOG.csv" "$boundary")
    case "$batt/$endless" in
      none/none) before=$((before + 1)) ;;
      line/none) between=$((between + 1)) ;;
      line/line)
        after=$((after + 1))
        note_write $(($(mtime_us "$data/LOGBatt.csv") - boundary * 1000000))
        ;;
      *) fail "copy $copy: LOG.csv has the minute line but LOGBatt.csv has not" ;;
    esac
    [ ! -e "$data/LOGtemp.csv" ] || fail "copy $copy: LOGtemp.csv appeared"
  done

  # A normal start on every killed copy's folder loads its logs without a box.
  for copy in $(seq "$copies"); do
    start_copy "$round" "$copy"
    pids[copy]=$copy_pid
  done
  for copy in $(seq "$copies"); do
    wait_for 20 has_window "${pids[copy]}" || not_up "$copy" "${pids[copy]}" "20 s after its restart"
  done
  sleep 2
  for copy in $(seq "$copies"); do
    only_main_window "${pids[copy]}" || fail "copy $copy showed a box at the start after the kill"
    kill -TERM "${pids[copy]}"
    wait "${pids[copy]}" || fail "copy $copy did not end with 0 on SIGTERM after the restart"
  done
  live_pids=()

  # Later rounds aim at the offsets seen, a little to either side.
  if [ "$write_min" -ge 0 ]; then
    window_lo=$((write_min > 20000 ? write_min - 20000 : 0))
    window_hi=$((write_max + 20000))
  fi
  rm -rf "$E2E_TMP/round$round"
done

ms() { printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000)); }
echo "kill during append: rounds $rounds, copies killed $killed;" \
  "before the write $before, between LOGBatt.csv and LOG.csv $between, after both $after;" \
  "kills at $(ms "$kill_min")-$(ms "$kill_max") ms after :00;" \
  "lines written at $(ms "$write_min")-$(ms "$write_max") ms after :00;" \
  "all copies up within $slowest_up s of their start; time $(($(date +%s) - drill_started)) s"
