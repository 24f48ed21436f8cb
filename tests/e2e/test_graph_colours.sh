# The graph of a known log, read back pixel by pixel: the background of each column
# (no data, AC, battery, both), the percent grid, the time lines and the charge curve.
source "$E2E_DIR/lib.sh"

# UTC keeps the seeded local times free of daylight-saving jumps.
export TZ=UTC
header='Date, Time, ACLineStatus, BatteryFlag, BatteryLifePercent, BatteryLifeTime'

# One minute per column; the percent labels keep their 18 pixels, the time labels and
# the status bar are off, so the plot is 400 x 101 and a percent is one row.
width=418 height=101 W=400 H=101 left=18
mkdir -p "$DATA_DIR"
printf '%s\r\n' '[Setup]' Left=100 Top=100 "Width=$width" "Height=$height" minutePerPixel=1 \
  rightEndIsCurrent=1 ShowXAxis=0 ShowYAxis=1 showStatusBar=0 >"$DATA_DIR/Zemtrel.ini"

# The log, d minutes before the minute of `base` (columns counted from the right):
#   d 339..240  AC at 85 %
#   d 239..220  every minute one AC and one battery line, 70 %
#   d 219..180  nothing (machine off)
#   d 179..10   battery, falling one percent every three minutes: 20 + d / 3
# and nothing older than 339 minutes.
percent_at() { echo $((20 + $1 / 3)); }
base=$(($(date +%s) / 60 * 60))
{
  printf '%s\r\n' "$header"
  for ((d = 339; d >= 240; d--)); do
    printf '%(%Y-%m-%d,%H:%M:%S)T,AC,High,85,Unknown\r\n' $((base - d * 60))
  done
  for ((d = 239; d >= 220; d--)); do
    printf '%(%Y-%m-%d,%H:%M:%S)T,AC,Normal,70,Unknown\r\n' $((base - d * 60))
    printf '%(%Y-%m-%d,%H:%M:%S)T,Battery,Normal,70,03:30:00\r\n' $((base - d * 60 + 30))
  done
  for ((d = 179; d >= 10; d--)); do
    p=$(percent_at "$d")
    flag=Normal
    [ "$p" -gt 66 ] && flag=High
    [ "$p" -lt 33 ] && flag=Low
    printf '%(%Y-%m-%d,%H:%M:%S)T,Battery,%s,%d,%02d:%02d:00\r\n' $((base - d * 60)) "$flag" "$p" \
      $((p * 3 / 60)) $((p * 3 % 60))
  done
} >"$DATA_DIR/LOGBatt.csv"

start_app
wait_for 15 main_window || fail "the main window did not appear"
eval "$(xdotool getwindowgeometry --shell "$(main_window)")"
[ "$WIDTH" -eq "$width" ] && [ "$HEIGHT" -eq "$height" ] ||
  fail "the window is ${WIDTH}x$HEIGHT, not the ${width}x$height of the settings"
window_x=$X window_y=$Y

# A shot from within one minute, away from its boundary, so the last redraw's right end
# lies in the minute read here.
sleep 1
while :; do
  while [ "$(date +%-S)" -lt 2 ] || [ "$(date +%-S)" -gt 56 ]; do sleep 0.5; done
  minute_before=$(($(date +%s) / 60))
  import -display "$DISPLAY" -window root -crop "${W}x$H+$((window_x + left))+$window_y" +repage \
    "$E2E_TMP/plot.png"
  [ $(($(date +%s) / 60)) -eq "$minute_before" ] && break
done
# delta: minutes from the seeded base to the right end; R_minute: its minute of the hour.
delta=$((minute_before - base / 60))
R_minute=$((minute_before % 60))
convert "$E2E_TMP/plot.png" txt:- |
  awk -F'[,:]' 'NR > 1 { print $1, $2, substr($0, index($0, "#"), 7) }' >"$E2E_TMP/plot.txt"

pixel() { awk -v x="$1" -v y="$2" '$1 == x && $2 == y { print $3 }' "$E2E_TMP/plot.txt"; }
rows_of() { awk -v x="$1" -v c="$2" '$1 == x && $3 == c { print $2 }' "$E2E_TMP/plot.txt"; }
expect_pixel() { # expect_pixel X Y COLOUR WHAT
  local actual
  actual=$(pixel "$1" "$2")
  [ "$actual" = "$3" ] || fail "$4: pixel ($1,$2) of the plot is $actual, not $3"
}

# A time line falls in each column whose start minute is a multiple of 20 (one column
# per minute, the right end at R): column i starts at minute R_minute - (W - i).
time_line_offset() { echo $(((($1 - W + R_minute) % 20 + 20) % 20)); }
# sample_column X: X or the next column that is not on or beside a time line.
sample_column() {
  local x=$1
  while [[ " 19 0 1 " == *" $(time_line_offset "$x") "* ]]; do x=$((x + 1)); done
  echo "$x"
}
# The log minute shown in column X: d0, or d0 + 1 when the last redraw was on the minute.
d0_of() { echo $((W - 1 - $1 - delta)); }

off='#FFFFFF' ac='#C8FFC8' battery='#FFC8C8' mix='#FFFFC8'
scale1='#00FF00' scale2='#008000' curve='#000000'

# check_column X BACKGROUND WHAT [ROW...]: background at rows 50 and 90 (no grid line
# there, and away from this log's curve); the curve only at the rows given (any one of
# them as the lowest point, at most one row above it for a falling curve).
check_column() {
  local x=$1 background=$2 what=$3
  shift 3
  expect_pixel "$x" 50 "$background" "$what background"
  expect_pixel "$x" 90 "$background" "$what background"
  local rows
  rows=$(rows_of "$x" "$curve" | sort -n | tr '\n' ' ')
  rows=${rows% }
  if [ $# -eq 0 ]; then
    [ -z "$rows" ] || fail "$what: curve at rows $rows of column $x where there is no data"
    return 0
  fi
  [ -n "$rows" ] || fail "$what: no curve in column $x (expected row $*)"
  local lowest=${rows##* } highest=${rows%% *} wanted="$*"
  [[ " $* " == *" $lowest "* ]] && [ "$highest" -ge $((lowest - 1)) ] ||
    fail "$what: curve at rows $rows of column $x, expected its lowest point at row ${wanted// / or } and no more than one row above"
}
row_of() { echo $(((100 - $1) * (H - 1) / 100)); }

# No data left of the log and in the gap: background only, no curve.
x=$(sample_column 30)
check_column "$x" "$off" "before the log"
x=$(sample_column 200)
check_column "$x" "$off" "the gap"
# 85 % on AC: a flat curve at row 15.
x=$(sample_column 110)
check_column "$x" "$ac" "on AC" "$(row_of 85)"
# Both AC and battery in every minute.
x=$(sample_column 170)
check_column "$x" "$mix" "AC and battery" "$(row_of 70)"
# The falling battery: the row of the minute shown, or of the one before it.
for x in 300 370; do
  x=$(sample_column "$x")
  d=$(d0_of "$x")
  check_column "$x" "$battery" "on battery" "$(row_of "$(percent_at "$d")")" \
    "$(row_of "$(percent_at $((d + 1)))")"
done

# Percent grid of a 101-pixel plot: five steps, rows 0 and 100 major, 20..80 minor.
x=$(sample_column 40)
expect_pixel "$x" 0 "$scale2" "the top grid line"
expect_pixel "$x" 100 "$scale2" "the bottom grid line"
for row in 20 40 60 80; do expect_pixel "$x" "$row" "$scale1" "the grid line at row $row"; done
expect_pixel "$x" 10 "$off" "between grid lines"
# Time lines over the empty start of the plot: every 20 minutes, major on the hour.
for ((x = 1; x < 58; x++)); do
  [ "$(time_line_offset "$x")" -eq 0 ] || continue
  start_minute=$((((R_minute - (W - x)) % 60 + 60) % 60))
  colour=$scale1
  [ "$start_minute" -eq 0 ] && colour=$scale2
  expect_pixel "$x" 50 "$colour" "the time line of minute $start_minute"
  expect_pixel $((x - 1)) 50 "$off" "beside the time line of minute $start_minute"
done

kill -TERM "$(program_pid)"
wait "$APP_PID" || true
echo "graph colours: ok"
