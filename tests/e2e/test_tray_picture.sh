# The tray picture follows the mocked battery while the program runs: the fill and its
# colour bands at their thresholds, the arrow of discharging and of charging, the plain
# battery on mains; the next log line agrees with the last state.
source "$E2E_DIR/lib.sh"

# A tray 18 pixels high holds the 16x16 picture unscaled, so it can be read pixel by pixel.
start_small_tray() {
  trayer --edge top --align right --widthtype pixel --width 100 --height 18 \
    >>"$E2E_TMP/trayer.log" 2>&1 &
  wait_for 10 xdotool search --onlyvisible --class trayer || fail "the tray host did not start"
}

# The program's window docked in the tray area (top right, 100x18).
tray_icon_window() {
  local id
  for id in $(xdotool search --onlyvisible --class zemtrel); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    if [ "$X" -ge 924 ] && [ "$Y" -lt 18 ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# icon_map: the picture as 16 rows of letters: K black, R red, Y yellow, G green, . other.
icon_map() {
  local id
  id=$(tray_icon_window) || return 1
  eval "$(xdotool getwindowgeometry --shell "$id")"
  import -display "$DISPLAY" -window root \
    -crop "16x16+$((X + (WIDTH - 16) / 2))+$((Y + (HEIGHT - 16) / 2))" +repage "$E2E_TMP/icon.png"
  convert "$E2E_TMP/icon.png" txt:- | awk -F'[,:]' '
    NR > 1 {
      colour = substr($0, index($0, "#"), 7)
      letter = "."
      if (colour == "#000000") letter = "K"
      else if (colour == "#FF0000") letter = "R"
      else if (colour == "#FFFF00") letter = "Y"
      else if (colour == "#00FF00") letter = "G"
      p[$2, $1] = letter
    }
    END { for (r = 0; r < 16; r++) { s = ""; for (c = 0; c < 16; c++) s = s p[r, c]; print s } }'
}

# expected_map STATE FILL: the upright battery (style 0) of that state with FILL pixels
# filled, bottom row first, each row right to left, the terminal last. Colour by height:
# 5 red, 4 yellow, 4 green rows in the full-height plain battery, 3 each in the others.
expected_map() {
  awk -v state="$1" -v fill="$2" 'BEGIN {
    for (r = 0; r < 16; r++) for (c = 0; c < 16; c++) p[r, c] = "."
    top = state == 2 ? 4 : 0
    bottom = state == 0 ? 15 : top + 11
    for (c = 5; c <= 10; c++) p[top, c] = "K"
    for (c = 2; c <= 13; c++) if (c < 6 || c > 9) p[top + 1, c] = "K"
    for (r = top + 2; r < bottom; r++) { p[r, 2] = "K"; p[r, 13] = "K" }
    for (c = 2; c <= 13; c++) p[bottom, c] = "K"
    red = state == 0 ? 5 : 3; yellow = state == 0 ? 4 : 3
    n = 0
    for (r = bottom - 1; r >= top + 2; r--) {
      k = bottom - 1 - r
      colour = k < red ? "R" : k < red + yellow ? "Y" : "G"
      for (c = 12; c >= 3; c--) if (n < fill) { p[r, c] = colour; n++ }
    }
    for (c = 9; c >= 6; c--) if (n < fill) { p[top + 1, c] = "G"; n++ }
    if (state == 1) {
      p[12, 12] = "R"; p[15, 12] = "R"
      for (c = 10; c <= 14; c++) p[13, c] = "R"
      for (c = 11; c <= 13; c++) p[14, c] = "R"
    }
    if (state == 2) {
      p[0, 3] = "G"; p[1, 3] = "G"; p[4, 3] = "G"
      for (c = 1; c <= 5; c++) p[2, c] = "G"
      for (c = 2; c <= 4; c++) p[3, c] = "G"
    }
    for (r = 0; r < 16; r++) { s = ""; for (c = 0; c < 16; c++) s = s p[r, c]; print s }
  }'
}

# Filled pixels of the smaller batteries (discharging, charging): level x 94 / 100.
small_fill() { echo $(($1 * 94 / 100)); }

icon_is() { [ "$(icon_map)" = "$(expected_map "$1" "$2")" ]; }

# expect_icon STATE FILL WHAT: waits for the picture, else shows both side by side.
expect_icon() {
  wait_for 5 icon_is "$1" "$2" ||
    fail "$3: the tray picture (left) is not state $1 with $2 pixels filled (right):
$(paste -d ' ' <(icon_map || echo 'no tray icon') <(expected_map "$1" "$2"))"
}

set_percent() { # set_percent P: the charge of the 50 Wh battery
  set_attribute BAT0 energy_now $(($1 * 500000))
  set_attribute BAT0 capacity "$1"
}

start_small_tray
start_app_on_battery
wait_for 15 main_window || fail "the main window did not appear"

expect_icon 1 "$(small_fill 57)" "57 % on battery"
# The green band starts with the 61st pixel: at 65 %, not at 64 %.
set_percent 65
expect_icon 1 "$(small_fill 65)" "65 % on battery (one green pixel)"
set_percent 64
expect_icon 1 "$(small_fill 64)" "64 % on battery (no green)"
# 30 pixels are the red band: at 32 % the yellow is gone.
set_percent 32
expect_icon 1 "$(small_fill 32)" "32 % on battery (red only)"
# On mains but not charging: the plain full-height battery; 32 % fills 44 pixels.
set_attribute AC online 1
set_attribute BAT0 status 'Not charging'
expect_icon 0 44 "32 % on mains, not charging"
set_attribute BAT0 status Charging
expect_icon 2 "$(small_fill 32)" "32 % charging"

# The next log line carries the state the picture shows.
log_lines() { if [ -f "$DATA_DIR/LOGBatt.csv" ]; then wc -l <"$DATA_DIR/LOGBatt.csv"; else echo 0; fi; }
more_lines_than() { [ "$(log_lines)" -gt "$1" ]; }
lines=$(log_lines)
wait_for 75 more_lines_than "$lines" || fail "no log line within a minute"
tail -n 1 "$DATA_DIR/LOGBatt.csv" | grep -q -E \
  '^[0-9]{4}-[0-9]{2}-[0-9]{2},[0-9]{2}:[0-9]{2}:[0-9]{2},AC,Low-Charging,32,Unknown'$'\r''$' ||
  fail "the log line does not show the charging state: $(tail -n 1 "$DATA_DIR/LOGBatt.csv" | cat -A)"
kill -TERM "$(program_pid)"
wait "$APP_PID" || true
echo "tray picture: ok"
