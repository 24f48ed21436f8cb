#!/usr/bin/env bash
# Whole-process figures of Zemtrel against a floor, a bare Qt window with the same 200 ms
# clock (bench_minimal_window): start-up time, CPU time while idle, resident memory.
#
#   bench/whole_process.sh [BUILD_DIR]        (default: build-proc)
#
# It builds nothing. Build both programs first, in Release with the benchmarks:
#   cmake -S . -B build-proc -G Ninja -DCMAKE_BUILD_TYPE=Release -DZEMTREL_BENCH=ON
#   cmake --build build-proc -j2
# Needs Xvfb, openbox, trayer, xdotool, xprop, umockdev-run and awk (scripts/setup.sh).
# Runs everything on its own Xvfb + openbox + trayer, each program start in a fresh HOME,
# for about eight minutes, and prints markdown tables on stdout (progress on stderr).
# A missed goal is a figure, not a failure: the exit status is non-zero only when a
# measurement could not be taken.
#   WHOLE_PROCESS_RUNS=5          start-up runs per case (the median is reported)
#   WHOLE_PROCESS_IDLE_SECONDS=120  length of each idle measurement
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-proc}" && pwd)
zemtrel=$build/src/app/zemtrel
floor=$build/bench/bench_minimal_window
device=$root/tests/fixtures/umockdev/discharging-laptop.umockdev
runs=${WHOLE_PROCESS_RUNS:-5}
idle_seconds=${WHOLE_PROCESS_IDLE_SECONDS:-120}
settle_seconds=15
month_lines=43195   # see make_log
year_lines=1051200  # two years, one line a minute

say() { echo "whole_process: $*" >&2; }
die() {
  say "measurement failed: $*"
  exit 1
}

for program in "$zemtrel" "$floor"; do
  [ -x "$program" ] || die "$program is missing; build it with the cmake lines at the top of $0"
done
for tool in Xvfb openbox trayer xdotool xprop xwininfo umockdev-run awk pgrep; do
  command -v "$tool" >/dev/null || die "$tool is not installed (bash scripts/setup.sh)"
done

work=$(mktemp -d /tmp/zemtrel-whole-process-XXXXXX)
pids=()
running=() # the program under measurement and its umockdev-run, while they run
cleanup() {
  local pid
  for pid in "${running[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  # Reaped here, so nothing is left behind as a zombie.
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# A sleep without a process: a read that times out on a pipe nobody writes to. It keeps
# the sampling loops from competing with the program for the two cores.
mkfifo "$work/nap"
exec {nap_fd}<>"$work/nap"
nap() { read -r -t "$1" -u "$nap_fd" _ || true; }
now_us() { NOW=${EPOCHREALTIME/./}; }

# CPU_NS: nanoseconds on the CPU of every live thread of the process (schedstat).
cpu_ns() {
  local task run rest
  CPU_NS=0
  for task in /proc/"$1"/task/*/schedstat; do
    read -r run rest 2>/dev/null <"$task" || continue
    CPU_NS=$((CPU_NS + run))
  done
}

# TICKS: utime + stime of the whole process, threads that ended included.
ticks() {
  local line fields
  read -r line <"/proc/$1/stat"
  read -r -a fields <<<"${line##*) }"
  TICKS=$((fields[11] + fields[12]))
}

# SWITCHES: context switches of every live thread; each wake-up costs at least one.
switches() {
  local task key value
  SWITCHES=0
  for task in /proc/"$1"/task/*/status; do
    while read -r key value _; do
      case $key in
      voluntary_ctxt_switches: | nonvoluntary_ctxt_switches:) SWITCHES=$((SWITCHES + value)) ;;
      esac
    done 2>/dev/null <"$task" || true
  done
}

# RSS_KB, HWM_KB, THREADS from /proc/PID/status.
memory() {
  local key value
  while read -r key value _; do
    case $key in
    VmRSS:) RSS_KB=$value ;;
    VmHWM:) HWM_KB=$value ;;
    Threads:) THREADS=$value ;;
    esac
  done <"/proc/$1/status"
}

# make_log LINES FILE: one line a minute, the newest three minutes old. The program
# keeps 30 days (43,200 minutes) and trims from the start; 43,195 lines are the most that
# both end a few minutes ago and still begin inside the 30 days, so that log is kept
# whole. Four hours on battery, then six charging on AC, over and over.
make_log() {
  local end=$((($(date +%s) / 60 - 3) * 60))
  awk -v lines="$1" -v end="$end" 'BEGIN {
    printf "Date, Time, ACLineStatus, BatteryFlag, BatteryLifePercent, BatteryLifeTime\r\n"
    for (i = lines - 1; i >= 0; i--) {
      t = end - i * 60
      phase = int(t / 60) % 600
      stamp = strftime("%Y-%m-%d,%H:%M:%S", t)
      if (phase < 240)
        printf "%s,Battery,High,%d,%02d:%02d:00\r\n", stamp, 100 - phase / 3,
          (240 - phase) / 60, (240 - phase) % 60
      else
        printf "%s,AC,High,%d,Unknown\r\n", stamp, 20 + (phase - 240) * 79 / 360
    }
  }' >"$2"
}

# A fresh home, runtime folder and data folder for every start, as on a first login.
fresh_home() {
  export HOME XDG_RUNTIME_DIR XDG_CONFIG_HOME DATA_DIR
  HOME=$(mktemp -d "$work/home-XXXXXX")
  XDG_RUNTIME_DIR="$HOME/.runtime"
  XDG_CONFIG_HOME="$HOME/.config"
  DATA_DIR="$HOME/Documents/Brandvik/Zemtrel"
  mkdir -p "$XDG_RUNTIME_DIR" "$DATA_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  unset XDG_DOCUMENTS_DIR
}

# The ids of the visible windows with that exact title.
visible_windows() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; }

# --- the display: Xvfb, openbox, a tray, and a spy on the window manager's client list.
say "starting Xvfb, openbox and trayer"
exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>"$work/xvfb.log")
pids+=($!)
read -r display <&3
export DISPLAY=":$display"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
wm_ready=0
for _ in $(seq 100); do
  if [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *'window id'* ]]; then
    wm_ready=1
    break
  fi
  nap 0.1
done
[ "$wm_ready" = 1 ] || die "openbox did not start"
trayer --edge top --align right --widthtype pixel --width 100 --height 24 \
  >"$work/trayer.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  tray=$(xdotool search --onlyvisible --class trayer 2>/dev/null | head -n 1 || true)
  [ -n "$tray" ] && break
  nap 0.1
done
[ -n "$tray" ] || die "trayer did not start"

# The window manager lists a window in _NET_CLIENT_LIST when it takes it on and maps it;
# xprop -spy reports each change as it happens, so the moment needs no polling.
mkfifo "$work/spy"
xprop -spy -root _NET_CLIENT_LIST >"$work/spy" 2>/dev/null &
pids+=($!)
while IFS= read -r line; do
  printf '%s %s\n' "${EPOCHREALTIME/./}" "$line"
done <"$work/spy" >"$work/clients.log" &
pids+=($!)

# Microseconds at which the window (decimal id) first appeared in the client list.
listed_at() {
  awk -v since="$2" -v id="$(printf '0x%x' "$1")" '
    $1 >= since { for (i = 2; i <= NF; i++) { w = $i; sub(/,$/, "", w); if (w == id) { print $1; exit } } }
  ' "$work/clients.log"
}

say "making the logs"
make_log "$year_lines" "$work/years.csv"

# --- start-up: from exec until the window is listed, and until the start-up work is done.
# The latter is the end of the last stretch of busy CPU (a quarter of a core or more)
# before half a second of quiet once the window is up: the log load and the first paints.
# The program runs on the real machine here (no mocked battery): umockdev's preload would
# slow every file access of the start-up, the floor's as much as Zemtrel's.
# Sets RUN_SHOWN_US RUN_DONE_US RUN_CPU_US RUN_HWM_KB.
startup_run() {
  local log=$1 program=$2 title=$3
  fresh_home
  case $log in
  month) make_log "$month_lines" "$DATA_DIR/LOGBatt.csv" ;;
  years) cp "$work/years.csv" "$DATA_DIR/LOGBatt.csv" ;;
  esac
  local inode=
  [ "$log" = none ] || inode=$(stat -c %i "$DATA_DIR/LOGBatt.csv")

  local times=() cpus=() t0 pid last_busy=0 shown_checked=0 i=0
  now_us
  t0=$NOW
  # The program gets none of this script's own descriptors (the nap pipe, Xvfb's pipe).
  "$program" >>"$work/app.log" 2>&1 3<&- {nap_fd}<&- &
  pid=$!
  running=("$pid")
  while :; do
    now_us
    [ -d "/proc/$pid" ] || die "$program ended during its start (see the messages above)"
    cpu_ns "$pid"
    times+=("$NOW")
    cpus+=("$CPU_NS")
    if ((i > 0)); then
      # busy: at least a quarter of a core over the last interval
      if ((4 * (cpus[i] - cpus[i - 1]) / 1000 >= times[i] - times[i - 1])); then
        last_busy=$NOW
      fi
    fi
    i=$((i + 1))
    if ((NOW - t0 > 20000000)); then
      die "$program did not show its window and settle within 20 s"
    fi
    # Quiet for 0.6 s: look whether the window is up (one xdotool, not in every turn).
    if ((NOW - t0 > 1000000 && NOW - last_busy > 600000 && NOW - shown_checked > 300000)); then
      shown_checked=$NOW
      [ -n "$(visible_windows "$title")" ] && break
    fi
    nap 0.02
  done

  local windows
  windows=$(visible_windows "$title")
  if [ -z "$windows" ] || [ "$(wc -l <<<"$windows")" -ne 1 ]; then
    die "$program does not show exactly one window titled $title (a message box?)"
  fi
  RUN_SHOWN_US=$(listed_at "$windows" "$t0")
  [ -n "$RUN_SHOWN_US" ] || die "the window of $program never appeared in the client list"
  RUN_SHOWN_US=$((RUN_SHOWN_US - t0))
  # The end of the last busy interval before half a second of quiet after the window.
  local done_at=$((t0 + RUN_SHOWN_US)) done_cpu=0 j
  for ((j = 1; j < ${#times[@]}; j++)); do
    if ((4 * (cpus[j] - cpus[j - 1]) / 1000 >= times[j] - times[j - 1] && times[j] > done_at)); then
      done_at=${times[j]}
    fi
    if ((times[j] >= t0 + RUN_SHOWN_US && times[j] - done_at >= 500000)); then break; fi
  done
  for ((j = 0; j < ${#times[@]}; j++)); do
    ((times[j] <= done_at)) && done_cpu=${cpus[j]}
  done
  RUN_DONE_US=$((done_at - t0))
  RUN_CPU_US=$((done_cpu / 1000))
  memory "$pid"
  RUN_HWM_KB=$HWM_KB

  kill -TERM "$pid"
  local status=0
  wait "$pid" || status=$?
  running=()
  [ "$status" -eq 0 ] || die "$program ended with $status on SIGTERM"
  case $log in
  month)
    [ "$(stat -c %i "$DATA_DIR/LOGBatt.csv")" = "$inode" ] ||
      die "the 30-day log was rewritten at start; it should have been kept whole"
    ;;
  years)
    if [ "$(stat -c %i "$DATA_DIR/LOGBatt.csv")" = "$inode" ] ||
      [ "$(wc -l <"$DATA_DIR/LOGBatt.csv")" -gt 43300 ]; then
      die "the two-year log was not trimmed to 30 days at start"
    fi
    ;;
  esac
}

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ms() { awk -v us="$1" 'BEGIN { printf "%d", us / 1000 + 0.5 }'; }
mib() { awk -v kb="$1" 'BEGIN { printf "%.1f", kb / 1024 }'; }

startup_rows=()
startup_case() {
  local label=$1 log=$2 program=$3 title=$4
  local shown=() done_=() cpu=() hwm=() run
  say "start-up: $label (one warm-up, then $runs runs)"
  startup_run "$log" "$program" "$title"
  for run in $(seq "$runs"); do
    startup_run "$log" "$program" "$title"
    shown+=("$RUN_SHOWN_US")
    done_+=("$RUN_DONE_US")
    cpu+=("$RUN_CPU_US")
    hwm+=("$RUN_HWM_KB")
    say "  run $run: shown $(ms "$RUN_SHOWN_US") ms, work done $(ms "$RUN_DONE_US") ms," \
      "CPU $(ms "$RUN_CPU_US") ms, VmHWM $(mib "$RUN_HWM_KB") MiB"
  done
  STARTUP_SHOWN_US=$(median "${shown[@]}")
  STARTUP_DONE_US=$(median "${done_[@]}")
  startup_rows+=("| $label | $(ms "$STARTUP_SHOWN_US") | $(ms "$STARTUP_DONE_US") |\
 $(ms "$(median "${cpu[@]}")") | $(mib "$(median "${hwm[@]}")") |")
}

startup_case "floor (bench_minimal_window)" none "$floor" Floor
floor_shown_us=$STARTUP_SHOWN_US floor_done_us=$STARTUP_DONE_US
startup_case "Zemtrel, no log" none "$zemtrel" Zemtrel
startup_case "Zemtrel, 30-day log ($month_lines lines, kept whole)" month "$zemtrel" Zemtrel
month_shown_us=$STARTUP_SHOWN_US month_done_us=$STARTUP_DONE_US
startup_case "Zemtrel, 2-year log ($year_lines lines, trimmed to 30 days)" years "$zemtrel" Zemtrel

# The icon Qt docks in the tray is a window of class "Zemtrel" inside trayer's.
in_tray() { [[ $(xwininfo -tree -id "$tray") == *'("zemtrel" "Zemtrel")'* ]]; }

# check_state KIND PID PROGRAM TITLE: still running, and hidden or shown as it should be.
check_state() {
  local kind=$1 pid=$2 program=$3 title=$4 windows
  kill -0 "$pid" 2>/dev/null || die "$program ended while idle"
  windows=$(visible_windows "$title")
  if [ "$kind" = hidden ]; then
    [ -z "$windows" ] || die "Zemtrel shows a window although it was started hidden"
    in_tray || die "Zemtrel has no icon in the tray"
  else
    if [ -z "$windows" ] || [ "$(wc -l <<<"$windows")" -ne 1 ]; then
      die "$program does not show exactly one window titled $title"
    fi
  fi
}

# --- idle: resident with the mocked discharging battery, so Zemtrel does its full work
# every second; the floor runs under the same umockdev preload.
# Sets IDLE_CPU_MS_MIN IDLE_TICK_MS_MIN IDLE_WAKEUPS IDLE_RSS_KB IDLE_HWM_KB.
idle_run() {
  local kind=$1 program=$zemtrel title=Zemtrel
  fresh_home
  case $kind in
  floor) program=$floor title=Floor ;;
  *) make_log "$month_lines" "$DATA_DIR/LOGBatt.csv" ;;
  esac
  if [ "$kind" = hidden ]; then
    # Open-at-run is on by default and would win over hide-at-run.
    printf '[Setup]\r\nStayInTaskTray=1\r\nStayInTaskTrayAndHideAtRun=1\r\nStayInTaskTrayAndOpenAtRun=0\r\n' \
      >"$DATA_DIR/Zemtrel.ini"
  fi
  local launcher pid=
  umockdev-run --device "$device" -- "$program" >>"$work/app.log" 2>&1 3<&- {nap_fd}<&- &
  launcher=$!
  running=("$launcher")
  for _ in $(seq 100); do
    pid=$(pgrep -P "$launcher" -f "^$program" || true)
    [ -n "$pid" ] && break
    nap 0.1
  done
  [ -n "$pid" ] || die "$program did not start under umockdev-run"
  running=("$pid" "$launcher")
  for _ in $(seq 300); do
    if [ "$kind" = hidden ]; then
      in_tray && break
    else
      [ -n "$(visible_windows "$title")" ] && break
    fi
    kill -0 "$pid" 2>/dev/null || die "$program ended during its start"
    nap 0.1
  done
  nap "$settle_seconds"
  check_state "$kind" "$pid" "$program" "$title"
  local t0 t1 cpu0 tick0 sw0
  now_us
  t0=$NOW
  cpu_ns "$pid"
  cpu0=$CPU_NS
  ticks "$pid"
  tick0=$TICKS
  switches "$pid"
  sw0=$SWITCHES
  nap "$idle_seconds"
  now_us
  t1=$NOW
  cpu_ns "$pid"
  ticks "$pid"
  switches "$pid"
  memory "$pid"
  check_state "$kind" "$pid" "$program" "$title"
  local per_minute=$((60 * 1000000))
  IDLE_CPU_MS_MIN=$(awk -v c=$((CPU_NS - cpu0)) -v t=$((t1 - t0)) -v m=$per_minute \
    'BEGIN { printf "%.1f", c / 1e6 * m / t }')
  IDLE_TICK_MS_MIN=$(awk -v c=$((TICKS - tick0)) -v hz="$(getconf CLK_TCK)" -v t=$((t1 - t0)) \
    -v m=$per_minute 'BEGIN { printf "%.1f", c * 1000 / hz * m / t }')
  IDLE_WAKEUPS=$(awk -v s=$((SWITCHES - sw0)) -v t=$((t1 - t0)) 'BEGIN { printf "%.1f", s * 1e6 / t }')
  IDLE_RSS_KB=$RSS_KB
  IDLE_HWM_KB=$HWM_KB
  say "  CPU ${IDLE_CPU_MS_MIN} ms/min (utime+stime ${IDLE_TICK_MS_MIN} ms/min)," \
    "${IDLE_WAKEUPS} switches/s, VmRSS $(mib "$RSS_KB") MiB, VmHWM $(mib "$HWM_KB") MiB, $THREADS threads"
  kill -TERM "$pid"
  local status=0
  wait "$launcher" || status=$?
  running=()
  [ "$status" -eq 0 ] || die "$program ended with $status on SIGTERM"
}

idle_rows=()
idle_case() {
  local label=$1 kind=$2
  say "idle: $label ($idle_seconds s after $settle_seconds s to settle)"
  idle_run "$kind"
  idle_rows+=("| $label | $IDLE_CPU_MS_MIN | $IDLE_TICK_MS_MIN | $IDLE_WAKEUPS |\
 $(mib "$IDLE_RSS_KB") | $(mib "$IDLE_HWM_KB") |")
}

idle_case "floor, shown" floor
idle_case "Zemtrel, hidden in the tray, 30-day log" hidden
hidden_cpu=$IDLE_CPU_MS_MIN hidden_rss=$IDLE_RSS_KB
idle_case "Zemtrel, shown, 30-day log" shown
shown_cpu=$IDLE_CPU_MS_MIN shown_rss=$IDLE_RSS_KB

# --- the tables
verdict() { if awk "BEGIN { exit !($1) }"; then echo met; else echo "**not met**"; fi; }
limit_us=$((floor_shown_us * 3 / 2))
rss_kb=$((hidden_rss > shown_rss ? hidden_rss : shown_rss))
cat <<TABLES
### Start-up (median of $runs runs after one warm-up, warm page cache, no battery)

| case | window shown (ms) | start-up work done (ms) | CPU by then (ms) | VmHWM (MiB) |
|---|---:|---:|---:|---:|
$(printf '%s\n' "${startup_rows[@]}")

### Idle, resident for $idle_seconds s (mocked discharging battery)

| case | CPU (ms/min, schedstat) | CPU (ms/min, utime+stime) | context switches/s | VmRSS at end (MiB) | VmHWM (MiB) |
|---|---:|---:|---:|---:|---:|
$(printf '%s\n' "${idle_rows[@]}")

### Goals

| goal | figure | |
|---|---|---|
| start-up with a 30-day log within 1.5 × the floor (window shown) | $(ms "$month_shown_us") ms against 1.5 × $(ms "$floor_shown_us") = $(ms "$limit_us") ms (work done: $(ms "$month_done_us") ms against the floor's $(ms "$floor_done_us") ms) | $(verdict "$month_shown_us <= $limit_us") |
| ≤ 10 ms CPU per minute idle, hidden | $hidden_cpu ms/min | $(verdict "$hidden_cpu <= 10") |
| ≤ 10 ms CPU per minute idle, shown | $shown_cpu ms/min | $(verdict "$shown_cpu <= 10") |
| VmRSS with a 30-day log ≤ 40 MiB | $(mib "$rss_kb") MiB (the larger of hidden and shown) | $(verdict "$rss_kb <= 40 * 1024") |
TABLES
