#!/usr/bin/env bash
# Times zemtrel-report graph against Debian's battery-graph (package battery-stats) on the
# same year of battery history.
#
#   bench/report_vs_battery_graph.sh ZEMTREL_REPORT [LOG.csv]
#
# Without LOG.csv a year of one line a minute is made up. The last year of the log is
# converted to battery-stats' format: "<epoch seconds> <percent> <2 AC | 1 battery>
# <YYYY/MM/DD> <HH:MM:SS> -". Lines with an unknown percent are left out of that copy,
# as battery-stats never logs them. Both programs then draw the whole year; without a
# display battery-graph draws as text (gnuplot's dumb terminal).
set -euo pipefail

report=${1:?usage: $0 ZEMTREL_REPORT [LOG.csv]}
source_log=${2:-}
work=$(mktemp -d /tmp/zemtrel-bench-XXXXXX)
trap 'rm -rf "$work"' EXIT

if ! command -v battery-graph >/dev/null; then
  echo "installing battery-stats (for battery-graph)..." >&2
  if [ "$(id -u)" -eq 0 ]; then
    apt-get install -y battery-stats >&2
  else
    sudo apt-get install -y battery-stats >&2
  fi
fi

year="$work/year.csv"
if [ -z "$source_log" ]; then
  # 2023: alternating stretches on AC (charging) and on battery (running down).
  awk 'BEGIN {
    printf "Date, Time, ACLineStatus, BatteryFlag, BatteryLifePercent, BatteryLifeTime\r\n"
    start = mktime("2023 01 01 00 00 00")
    for (m = 0; m < 365 * 24 * 60; m++) {
      t = start + m * 60
      phase = int(m / 180) % 3
      if (phase == 2) { ac = "AC"; p = 40 + (m % 180) / 3; rest = "Unknown" }
      else { ac = "Battery"; p = 100 - (m % 360) / 4; rest = "01:00:00" }
      printf "%s,%s,High,%d,%s\r\n", strftime("%Y-%m-%d,%H:%M:%S", t), ac, p, rest
    }
  }' >"$year"
else
  # The last 365 days before the log's last line.
  last=$(tail -n 1 "$source_log" | cut -d, -f1)
  first=$(date -d "$last -365 days" +%Y-%m-%d)
  { head -n 1 "$source_log"; awk -F, -v first="$first" 'NR > 1 && $1 >= first' "$source_log"; } >"$year"
fi

# Our local wall-clock stamps to battery-stats' epoch seconds and UTC stamps.
stats="$work/battery-stats.log"
awk -F, 'NR > 1 {
  gsub(/ /, "")
  split($1, d, "-"); split($2, t, ":")
  if ($5 == "Unknown" || $5 == "") next
  s = mktime(d[1] " " d[2] " " d[3] " " t[1] " " t[2] " " t[3])
  if (s < 0) next
  printf "%d %d %d %s -\n", s, $5, ($3 == "AC" ? 2 : 1), strftime("%Y/%m/%d %H:%M:%S", s, 1)
}' "$year" >"$stats"

first_line=$(sed -n 2p "$year" | cut -d, -f1,2 | tr , ' ')
last_line=$(tail -n 1 "$year" | cut -d, -f1,2 | tr , ' ' | tr -d '\r')
right_end=$(date -d "$last_line 1 minute" '+%Y-%m-%d %H:%M')
echo "one year: $(($(wc -l <"$year") - 1)) lines, $first_line .. $last_line" >&2

ours=("$report" graph --log "$year" --output "$work/ours.png" --size 8760x200
  --minutes-per-pixel 60 --right-end "$right_end")
theirs=(env -u DISPLAY -u WAYLAND_DISPLAY COLUMNS=200 LINES=50 battery-graph --text
  --from "$first_line" --to "$last_line" "$stats")

if command -v hyperfine >/dev/null; then
  hyperfine --warmup 1 --runs 5 \
    -n zemtrel-report "$(printf '%q ' "${ours[@]}")" \
    -n battery-graph "$(printf '%q ' "${theirs[@]}") >/dev/null"
else
  for name in zemtrel-report battery-graph; do
    best=
    for _ in 1 2 3; do
      if [ "$name" = zemtrel-report ]; then
        /usr/bin/time -f %e -o "$work/t" "${ours[@]}" >/dev/null
      else
        /usr/bin/time -f %e -o "$work/t" "${theirs[@]}" >/dev/null
      fi
      t=$(tail -n 1 "$work/t")
      if [ -z "$best" ] || awk -v a="$t" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$t; fi
    done
    echo "$name: best of 3: ${best} s"
    eval "time_${name//-/_}=$best"
  done
  # shellcheck disable=SC2154
  awk -v a="$time_battery_graph" -v b="$time_zemtrel_report" \
    'BEGIN { if (b > 0) printf "zemtrel-report is %.1f times as fast\n", a / b }'
fi
