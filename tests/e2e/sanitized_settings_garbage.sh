# Drill for the sanitizer build: a hand-edited settings file with garbage values. Each run
# gets its own home with a Zemtrel.ini, starts the program on a mocked battery with a tray,
# waits for its window and for a log line across a minute boundary, ends it with SIGTERM
# and expects exit status 0 and no sanitizer report on its stderr.
# Short form: every key set to the same value, one run per value, all runs at once.
# DRILL_LONG=1: each key alone set to each value, in batches of parallel runs.
source "$E2E_DIR/lib.sh"

values=("" "abc" "0" "-1" "2147483647" "-2147483648" "99999999999")
batch_size=8

# Every key the program reads, taken from its table so that a new key is drilled too.
settings_source="$E2E_DIR/../../src/app/settings.cpp"
# The table's only string literals are the keys.
mapfile -t keys < <(sed -n '/SettingKey kTable\[\] = {/,/^};/p' "$settings_source" |
  grep -v '^ *//' | grep -o -E '"[A-Za-z0-9]+"' | tr -d '"')
[ "${#keys[@]}" -ge 30 ] || fail "found only ${#keys[@]} keys in $settings_source"

# umockdev-run preloads its library ahead of the ASan runtime; the order does not matter
# to the checks the sanitizers make. A window or graph sized from garbage must not take
# the machine's memory: such an allocation ends the run with a report and its stack.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0:max_allocation_size_mb=1024:hard_rss_limit_mb=3072"
sanitizer_pattern='runtime error|ERROR: AddressSanitizer|AddressSanitizer:|LeakSanitizer'

# How the program reads a flag: leading digits with an optional "-", modulo 2^32.
flag_on() {
  [[ $1 =~ ^-?([0-9]+) ]] && [ $((10#${BASH_REMATCH[1]} % 4294967296)) -ne 0 ]
}

# run_start NAME DESCRIPTION KEY=VALUE...: a program with its own home, runtime folder
# and settings.
run_start() {
  local name=$1 dir="$E2E_TMP/runs/$1" pair hide=0 open=1
  mkdir -p "$dir"
  echo "$2" >"$dir/settings.txt"
  shift 2
  mkdir -p "$dir/home/Documents/Brandvik/Zemtrel" "$dir/runtime"
  chmod 700 "$dir/runtime"
  {
    printf '[Setup]\r\n'
    for pair in "$@"; do printf '%s\r\n' "$pair"; done
  } >"$dir/home/Documents/Brandvik/Zemtrel/Zemtrel.ini"
  # Hidden at start only when the hide switch is on and the open switch is off.
  for pair in "$@"; do
    case $pair in
    StayInTaskTrayAndHideAtRun=*) if flag_on "${pair#*=}"; then hide=1; else hide=0; fi ;;
    StayInTaskTrayAndOpenAtRun=*) if flag_on "${pair#*=}"; then open=1; else open=0; fi ;;
    esac
  done
  [ "$hide" -eq 1 ] && [ "$open" -eq 0 ] && echo hidden >"$dir/expect-hidden"
  (
    export HOME="$dir/home" XDG_RUNTIME_DIR="$dir/runtime" XDG_CONFIG_HOME="$dir/home/.config"
    umockdev-run --device "$FIXTURES/umockdev/discharging-laptop.umockdev" -- "$ZEMTREL" \
      >"$dir/stdout" 2>"$dir/stderr" &
    echo $! >"$dir/launcher.pid"
    set +e
    wait $!
    echo $? >"$dir/status"
  ) &
}

# The program is the child of its umockdev-run.
run_pid() {
  local launcher
  launcher=$(cat "$E2E_TMP/runs/$1/launcher.pid" 2>/dev/null) || return 1
  pgrep -P "$launcher" | head -n 1 | grep .
}

# Visible windows of a run, by the pid Qt puts on them.
run_windows() {
  local pid
  pid=$(run_pid "$1") || return 0
  xdotool search --all --onlyvisible --pid "$pid" --name '^Zemtrel$' 2>/dev/null || true
}

is_dialog() {
  xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG
}

# look_at NAME: notes what a run shows now: its window (file shown) and any message box
# (its id in boxes).
look_at() {
  local dir="$E2E_TMP/runs/$1" window
  [ -e "$dir/status" ] && return 0
  for window in $(run_windows "$1"); do
    if is_dialog "$window"; then
      grep -q -x "$window" "$dir/boxes" 2>/dev/null || echo "$window" >>"$dir/boxes"
    else
      [ -e "$dir/shown" ] || date +%s >"$dir/shown"
    fi
  done
}

# run_step NAME: answers a run's boxes, notes its log line (file logged) and ends it
# with SIGTERM (file terminated) once it has shown what it should.
run_step() {
  local name=$1 dir="$E2E_TMP/runs/$1" window
  [ -e "$dir/status" ] && return 0
  # A box must not hang the run: brought to the front, pictured, answered with Return.
  # Return goes to the focused window, so only once the box is known to have the focus:
  # another run's box may just have taken it.
  for window in $(cat "$dir/boxes" 2>/dev/null); do
    if xdotool search --all --onlyvisible --pid "$(run_pid "$name")" --name '^Zemtrel$' 2>/dev/null |
      grep -q -x "$window"; then
      xdotool windowactivate --sync "$window" 2>/dev/null || true
      if [ ! -e "$dir/box-$window.png" ]; then
        sleep 0.5
        import -display "$DISPLAY" -window root -crop "$(xwininfo -id "$window" |
          awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
            /Width:/ { w = $NF } /Height:/ { h = $NF } END { print w "x" h "+" x "+" y }')" \
          "$dir/box-$window.png" 2>/dev/null || true
      fi
      if [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; then
        xdotool key Return
      fi
    fi
  done
  if [ ! -e "$dir/logged" ] &&
    [ "$(cat "$dir/home/Documents/Brandvik/Zemtrel/LOGBatt.csv" 2>/dev/null | wc -l)" -ge 2 ]; then
    date +%s >"$dir/logged"
  fi
  if [ -e "$dir/logged" ] && { [ -e "$dir/shown" ] || [ -e "$dir/expect-hidden" ]; } &&
    [ ! -e "$dir/terminated" ]; then
    kill -TERM "$(run_pid "$name")" 2>/dev/null || true
    date +%s >"$dir/terminated"
  fi
}

# run_batch NAME...: the runs at once, until each has ended or been given up.
run_batch() {
  local name started deadline pid open
  started=$(date +%s)
  # Up to two minute boundaries for a slow start under the sanitizers, then the exit.
  deadline=$((started + 200))
  while :; do
    open=0
    # Every run is looked at before any box is answered, so that no box goes unseen.
    for name in "$@"; do look_at "$name"; done
    for name in "$@"; do
      run_step "$name"
      [ -e "$E2E_TMP/runs/$name/status" ] || open=$((open + 1))
    done
    [ "$open" -eq 0 ] && break
    if [ "$(date +%s)" -ge "$deadline" ]; then
      for name in "$@"; do
        if [ ! -e "$E2E_TMP/runs/$name/status" ] && pid=$(run_pid "$name"); then
          date +%s >"$E2E_TMP/runs/$name/hung"
          # Where it hangs, for whoever reads the failure.
          if command -v gdb >/dev/null; then
            timeout 60 gdb -p "$pid" -batch -ex 'thread apply all bt 20' \
              >"$E2E_TMP/runs/$name/hung-backtrace.txt" 2>&1 || true
          fi
          kill -KILL "$pid" 2>/dev/null || true
        fi
      done
      wait_for 20 sh -c "cd '$E2E_TMP/runs' && for n in $*; do [ -e \$n/status ] || exit 1; done" || true
      break
    fi
    sleep 1
  done
}

# run_verdict NAME: prints nothing for a clean run, else one line with what went wrong.
run_verdict() {
  local name=$1 dir="$E2E_TMP/runs/$1" problems=() boxes
  [ -e "$dir/hung" ] && problems+=("did not finish in time (killed)")
  [ -e "$dir/shown" ] || [ -e "$dir/expect-hidden" ] || problems+=("no window")
  [ -e "$dir/logged" ] || problems+=("no log line")
  [ -e "$dir/terminated" ] || problems+=("not ended by SIGTERM")
  [ "$(cat "$dir/status" 2>/dev/null)" = 0 ] || problems+=("exit status $(cat "$dir/status" 2>/dev/null || echo none)")
  boxes=$(cat "$dir/boxes" 2>/dev/null | wc -l)
  [ "$boxes" -eq 0 ] || problems+=("$boxes message box(es)")
  if grep -q -E "$sanitizer_pattern" "$dir/stderr"; then
    problems+=("sanitizer: $(grep -m 1 -E "$sanitizer_pattern" "$dir/stderr")")
  fi
  [ -e "$dir/hung-backtrace.txt" ] && problems+=("(stacks in runs/$name/hung-backtrace.txt)")
  if [ "${#problems[@]}" -gt 0 ]; then
    local IFS=';'
    echo "$name [$(cat "$dir/settings.txt")]: ${problems[*]}"
  fi
}

start_tray
runs=()
if [ -n "${DRILL_LONG:-}" ]; then
  for key in "${keys[@]}"; do
    for v in "${!values[@]}"; do
      runs+=("$key.$v")
    done
  done
else
  for v in "${!values[@]}"; do runs+=("all.$v"); done
  batch_size=${#runs[@]}
fi

started=$(date +%s)
for ((first = 0; first < ${#runs[@]}; first += batch_size)); do
  batch=("${runs[@]:first:batch_size}")
  for name in "${batch[@]}"; do
    v=${name##*.}
    key=${name%.*}
    if [ "$key" = all ]; then
      pairs=()
      for k in "${keys[@]}"; do pairs+=("$k=${values[v]}"); done
      run_start "$name" "every key='${values[v]}'" "${pairs[@]}"
    else
      run_start "$name" "$key='${values[v]}'" "$key=${values[v]}"
    fi
  done
  run_batch "${batch[@]}"
  echo "drill: runs $((first + 1))-$((first + ${#batch[@]})) of ${#runs[@]} done after $(($(date +%s) - started))s"
done
wall=$(($(date +%s) - started))

findings=()
for name in "${runs[@]}"; do
  verdict=$(run_verdict "$name")
  [ -z "$verdict" ] || findings+=("$verdict")
done
sanitizer_findings=$(printf '%s\n' "${findings[@]}" | grep -c 'sanitizer:' || true)
echo "settings garbage: ${#runs[@]} runs of ${#keys[@]} keys x ${#values[@]} values," \
  "$sanitizer_findings sanitizer finding(s), ${#findings[@]} run(s) with problems, wall time ${wall}s"
if [ "${#findings[@]}" -gt 0 ]; then
  printf '  %s\n' "${findings[@]}"
  fail "${#findings[@]} run(s) went wrong; their folders are in $E2E_TMP/runs"
fi
echo "settings garbage: ok"
