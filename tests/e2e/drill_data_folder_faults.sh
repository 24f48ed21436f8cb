# Drill: the data folder fails under the running program, three kinds of fault in turn.
#   read-only  the folder's file system is remounted read-only: one box per episode, the
#              log untouched, logging resumes at the first minute after the remount rw;
#   removed    the folder is deleted: the program makes it again at the next minute and
#              starts a fresh log (header + line) without a box;
#   full       the folder's file system has no free block: like read-only.
# Short form (CI): each fault once, lasting one minute boundary. DRILL_LONG=1: each fault
# three times, lasting two boundaries (the second one must bring no new box).
source "$E2E_DIR/lib.sh"

# Mounts need a private mount namespace; the program runs inside it too. The X server and
# the mocked machine are reached through sockets in /tmp, which stays shared.
if [ -z "${DRILL_IN_NAMESPACE:-}" ]; then
  export DRILL_IN_NAMESPACE=1
  namespace=(unshare --mount)
  if [ "$(id -u)" -ne 0 ] || ! unshare --mount true 2>/dev/null; then
    namespace=(unshare --user --map-root-user --mount)
  fi
  # A container without mount rights cannot stage the faults: say so and skip (77).
  if ! "${namespace[@]}" sh -c 'mount -t tmpfs -o size=1m none /mnt' 2>/dev/null; then
    echo "SKIP: cannot mount in a private namespace here (${namespace[*]})" >&2
    exit 77
  fi
  exec "${namespace[@]}" bash "${BASH_SOURCE[0]}"
fi

if [ -n "${DRILL_LONG:-}" ]; then
  repeats=3 fault_boundaries=2
else
  repeats=1 fault_boundaries=1
fi
docs="$HOME/Documents"
header='Date, Time, ACLineStatus, BatteryFlag, BatteryLifePercent, BatteryLifeTime'
line_pattern='^[0-9]{4}-[0-9]{2}-[0-9]{2},[0-9]{2}:[0-9]{2}:0[0-9],Battery,Normal,57,02:58:07'$'\r''$'
figures=()

# The tmpfs dies with the namespace: keep a copy of the folder for a look after a failure.
finish() {
  local status=$?
  if [ "$status" -ne 0 ]; then
    cp -a "$docs" "$E2E_TMP/documents-at-exit" 2>/dev/null || true
  fi
  if [ -n "${APP_PID:-}" ] && kill -0 "$APP_PID" 2>/dev/null; then
    kill -TERM "$(app_pid)" 2>/dev/null || true
    wait "$APP_PID" 2>/dev/null || true
  fi
  exit "$status"
}
trap finish EXIT

# The program is the child of its umockdev-run. (Not program_pid: that finds the newest
# copy of the binary on the machine, which may belong to another test.)
app_pid() {
  pgrep -P "$APP_PID" | head -n 1 | grep .
}

# The next minute boundary (epoch seconds; time zones shift by whole minutes).
next_boundary() {
  echo $(($(date +%s) / 60 * 60 + 60))
}

# Sleeps until the boundary has passed and the program's tick (200 ms) has handled it.
wait_past() {
  while [ "$(date +%s)" -lt $(($1 + 3)) ]; do sleep 0.5; done
}

# Faults are made and removed away from a boundary, never during an append.
away_from_boundary() {
  local second
  while second=$((10#$(date +%S))) && { [ "$second" -lt 2 ] || [ "$second" -gt 50 ]; }; do
    sleep 0.5
  done
}

# Message boxes: visible windows titled "Zemtrel" other than the main window.
boxes() {
  xdotool search --onlyvisible --name '^Zemtrel$' 2>/dev/null | grep -v -x "$main_id" || true
}

box_count() {
  boxes | grep -c . || true
}

close_box() {
  local box=$1
  xprop -id "$box" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG ||
    fail "window $box is not a dialog: $(xprop -id "$box" _NET_WM_WINDOW_TYPE)"
  xdotool windowactivate --sync "$box" key Return
  wait_for 5 sh -c "! xdotool search --onlyvisible --name '^Zemtrel$' | grep -q -x $box" ||
    fail "Return did not close the message box"
}

program_runs() {
  kill -0 "$(app_pid)" 2>/dev/null || fail "the program ended ($1)"
}

# The log files as they were before the fault; they must come out of it unchanged.
snapshot() {
  local log
  for log in LOGBatt.csv LOG.csv; do cp "$DATA_DIR/$log" "$E2E_TMP/before.$log"; done
}

logs_unchanged() {
  local log
  for log in LOGBatt.csv LOG.csv; do
    cmp -s "$DATA_DIR/$log" "$E2E_TMP/before.$log" ||
      fail "$log changed during the fault ($1): $(diff <(cat -A "$E2E_TMP/before.$log") \
        <(cat -A "$DATA_DIR/$log" 2>&1) || true)"
  done
}

# Each log is its old bytes followed by exactly one complete line of the given minute.
one_line_added() {
  local minute=$1 log old added
  for log in LOGBatt.csv LOG.csv; do
    old=$(stat -c %s "$E2E_TMP/before.$log")
    cmp -s -n "$old" "$DATA_DIR/$log" "$E2E_TMP/before.$log" ||
      fail "$log lost earlier lines: $(cat -A "$DATA_DIR/$log")"
    added="$E2E_TMP/added.$log"
    tail -c +$((old + 1)) "$DATA_DIR/$log" >"$added"
    [ "$(wc -l <"$added")" -eq 1 ] && grep -q -E "$line_pattern" "$added" &&
      [ "$(tail -c 2 "$added" | od -An -c | tr -d ' ')" = '\r\n' ] ||
      fail "$log: not one new complete line after the fault: $(cat -A "$added")"
    [ "$(head -c 16 "$added" | tail -c 5)" = "$minute" ] ||
      fail "$log: the new line is not of $minute: $(cat -A "$added")"
  done
}

# A fresh log: the header and exactly the given number of complete lines.
fresh_log() {
  local lines=$1 log
  for log in LOGBatt.csv LOG.csv; do
    [ -f "$DATA_DIR/$log" ] || fail "$log was not made again"
    [ "$(head -n 1 "$DATA_DIR/$log")" = "$header"$'\r' ] || fail "$log: no header: $(cat -A "$DATA_DIR/$log")"
    [ "$(wc -l <"$DATA_DIR/$log")" -eq $((lines + 1)) ] &&
      [ "$(tail -n +2 "$DATA_DIR/$log" | grep -c -E "$line_pattern")" -eq "$lines" ] &&
      [ "$(tail -c 2 "$DATA_DIR/$log" | od -An -c | tr -d ' ')" = '\r\n' ] ||
      fail "$log is not the header and $lines lines: $(cat -A "$DATA_DIR/$log")"
  done
}

fault_read_only() {
  mount -o remount,ro "$docs"
  ! touch "$DATA_DIR/probe" 2>/dev/null || fail "the data folder is still writable"
}

clear_read_only() {
  mount -o remount,rw "$docs"
}

# An append that fits in the last page of a full tmpfs still succeeds: the fault would
# show only when a line crosses a page, once in about 90 minutes. A copy-on-write layer
# whose space is used up fails every write at once, as btrfs or a full snapshot does.
fault_full() {
  mkdir -p "$E2E_TMP/below" "$E2E_TMP/cow"
  mount --bind "$docs" "$E2E_TMP/below"
  mount -t tmpfs -o size=256k tmpfs "$E2E_TMP/cow"
  mkdir "$E2E_TMP/cow/upper" "$E2E_TMP/cow/work"
  mount -t overlay overlay \
    -o "lowerdir=$E2E_TMP/below,upperdir=$E2E_TMP/cow/upper,workdir=$E2E_TMP/cow/work" "$docs"
  if dd if=/dev/zero of="$E2E_TMP/cow/filler" bs=4k 2>"$E2E_TMP/dd.log"; then
    fail "dd filled no file system"
  fi
  grep -q 'No space left on device' "$E2E_TMP/dd.log" || fail "dd: $(cat "$E2E_TMP/dd.log")"
  [ "$(df --output=avail "$DATA_DIR" | tail -n 1 | tr -d ' ')" -eq 0 ] ||
    fail "the data folder still has space: $(df "$DATA_DIR")"
}

clear_full() {
  umount "$docs"
  umount "$E2E_TMP/cow"
  umount "$E2E_TMP/below"
}

# episode KIND NUMBER: one episode of a fault, its minute boundaries and the recovery.
episode() {
  local kind=$1 number=$2 boundary reports=0 count b minute cleared recovered late
  away_from_boundary
  snapshot
  case $kind in
  read-only) fault_read_only ;;
  full) fault_full ;;
  esac
  for ((b = 1; b <= fault_boundaries; b++)); do
    if [ "$kind" = removed ]; then
      # Deleted again before every boundary: each one must make the folder anew.
      away_from_boundary
      if [ $((number % 2)) -eq 0 ]; then rm -rf "$docs/Brandvik"; else rm -rf "$DATA_DIR"; fi
      [ ! -e "$DATA_DIR" ] || fail "the data folder is still there"
    fi
    boundary=$(next_boundary)
    wait_past "$boundary"
    if [ "$kind" = removed ]; then
      wait_for 15 sh -c "[ \$(cat '$DATA_DIR/LOG.csv' 2>/dev/null | wc -l) -ge 2 ]" ||
        fail "no fresh log after the folder was removed ($kind $number)"
      sleep 1
      fresh_log 1
      # A box would be up by now: the log was written at the boundary.
      [ "$(box_count)" -eq 0 ] || fail "a box for a removed folder ($kind $number)"
    elif [ "$b" -eq 1 ]; then
      wait_for 10 sh -c "[ \"\$(xdotool search --onlyvisible --name '^Zemtrel\$' | wc -l)\" -ge 2 ]" ||
        fail "no message box at the first boundary of the fault ($kind $number)"
      sleep 2
      count=$(box_count)
      [ "$count" -eq 1 ] || fail "$count message boxes for one failed append ($kind $number)"
      reports=$((reports + 1))
      logs_unchanged "$kind $number, boundary $b"
      program_runs "$kind $number"
      screenshot "$E2E_TMP/box-$kind-$number.png"
      close_box "$(boxes)"
    else
      [ "$(box_count)" -eq 0 ] || fail "a new box while the same fault lasts ($kind $number)"
      logs_unchanged "$kind $number, boundary $b"
      program_runs "$kind $number"
    fi
  done

  away_from_boundary
  if [ "$kind" = removed ]; then snapshot; fi
  case $kind in
  read-only) clear_read_only ;;
  full) clear_full ;;
  esac
  cleared=$(date +%s)
  boundary=$(next_boundary)
  minute=$(date -d "@$boundary" +%H:%M)
  wait_for 75 sh -c "[ \$(stat -c %s '$DATA_DIR/LOGBatt.csv') -gt \$(stat -c %s '$E2E_TMP/before.LOGBatt.csv') ]" ||
    fail "logging did not resume after the fault ($kind $number)"
  recovered=$(($(date +%s) - cleared))
  late=$(($(date +%s) - boundary))
  sleep 1
  one_line_added "$minute"
  [ "$(box_count)" -eq 0 ] || fail "a box after the fault was removed ($kind $number)"
  program_runs "$kind $number"
  if [ "$kind" = removed ]; then
    figures+=("$kind #$number: $reports reports; a fresh log at each of the $fault_boundaries boundary(ies), the next line ${late}s after the boundary $minute")
  else
    figures+=("$kind #$number: $reports report(s) over $fault_boundaries failing boundary(ies); logging again at the first boundary after the fault ($minute), ${recovered}s after its removal, ${late}s after the boundary")
  fi
}

mkdir -p "$docs"
mount -t tmpfs -o size=2m tmpfs "$docs"
mkdir -p "$DATA_DIR"
# Earlier lines that the faults must leave alone (yesterday's, kept by the start-up trim).
yesterday=$(date -d '-1 day' +%Y-%m-%d)
for log in LOGBatt.csv LOG.csv; do
  printf '%s\r\n' "$header" "$yesterday,10:00:00,Battery,High,80,01:00:00" \
    "$yesterday,10:01:00,Battery,High,79,00:59:00" >"$DATA_DIR/$log"
done

start_app_on_battery
wait_for 15 main_window || fail "the main window did not appear"
main_id=$(main_window)

started=$(date +%s)
for ((n = 1; n <= repeats; n++)); do
  for kind in read-only removed full; do
    episode "$kind" "$n"
    echo "drill: ${figures[-1]}"
  done
done

if [ -n "${E2E_SCREENSHOTS:-}" ]; then
  mkdir -p "$E2E_SCREENSHOTS"
  cp "$E2E_TMP"/box-*.png "$E2E_SCREENSHOTS/"
fi
kill -TERM "$(app_pid)"
wait "$APP_PID" || fail "the program did not end with 0 after the drill"
APP_PID=
echo "data folder faults: ok in $(($(date +%s) - started))s"
printf '  %s\n' "${figures[@]}"
