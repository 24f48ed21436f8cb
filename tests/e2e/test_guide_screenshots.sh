# The user guide's pictures: the main window over a few days of use, the popup menu with
# its 設定 submenu, and the tray icon with its tooltip. Written as window.png, menu.png
# and tray.png into $GUIDE_SHOTS_DIR (else into the scratch folder); each is checked
# for what it must show.
source "$E2E_DIR/lib.sh"

shots=${GUIDE_SHOTS_DIR:-$E2E_TMP}
mkdir -p "$shots"
# UTC keeps the seeded days free of daylight-saving jumps.
export TZ=UTC
backdrop='#D5DAE1'
header='Date, Time, ACLineStatus, BatteryFlag, BatteryLifePercent, BatteryLifeTime'

# Ten minutes per column over a 442-pixel plot: three days fit with room to spare.
mkdir -p "$DATA_DIR"
printf '%s\r\n' '[Setup]' Left=60 Top=80 Width=460 Height=220 minutePerPixel=10 \
  >"$DATA_DIR/Zemtrel.ini"

# flag_text PERCENT CHARGING: the battery flag words for a log line, in $flag (no
# subshell: it runs for every line).
flag_text() {
  flag=Normal
  if (($1 < 5)); then flag=Critical; elif (($1 < 33)); then flag=Low; elif (($1 > 66)); then flag=High; fi
  if (($2)); then
    if [ "$flag" = Normal ]; then flag=Charging; else flag="$flag-Charging"; fi
  fi
}

# A working day, repeated, by the minute of the day: off at night, on battery in the
# morning, charging and then full on AC over midday, on battery in the evening and
# charging before the night. The log ends now, in an evening on battery near the 57 %
# the mocked battery reports, so the running program carries the curve on.
now=$(($(date +%s) / 60 * 60))
minutes=4100
percent=9000 # hundredths
{
  printf '%s\r\n' "$header"
  for ((i = 0; i < minutes; i++)); do
    t=$((now - (minutes - i) * 60))
    phase=$((i % 1440))
    p=$((percent / 100))
    if ((phase < 600)); then
      continue
    elif ((phase < 870 || (phase >= 1080 && phase < 1350))); then
      if ((phase < 870)); then percent=$((percent - 22)); else percent=$((percent - 30)); fi
      ((percent < 300)) && percent=300
      flag_text "$p" 0
      printf '%(%Y-%m-%d,%H:%M:%S)T,Battery,%s,%d,%02d:%02d:00\r\n' "$t" "$flag" "$p" \
        $((p * 200 / 3600)) $((p * 200 % 3600 / 60))
    elif ((percent < 10000)); then
      percent=$((percent + 80))
      ((percent > 10000)) && percent=10000
      flag_text "$p" 1
      printf '%(%Y-%m-%d,%H:%M:%S)T,AC,%s,%d,Unknown\r\n' "$t" "$flag" "$p"
    else
      printf '%(%Y-%m-%d,%H:%M:%S)T,AC,High,100,Unknown\r\n' "$t"
    fi
  done
} >"$DATA_DIR/LOGBatt.csv"

start_tray
start_app_on_battery
wait_for 15 main_window || fail "the main window did not appear"
window=$(main_window)
wait_for 10 tray_pixel FF0000 || fail "no tray icon"
xdotool mousemove --sync 700 600
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
win_x=$X win_y=$Y win_w=$WIDTH win_h=$HEIGHT

# colour_count IMAGE COLOUR: pixels of exactly that colour.
colour_count() {
  convert "$1" txt:- | grep -c -i " $2 " || true
}

# The window: AC and battery backgrounds and the curve are in the picture.
screenshot "$E2E_TMP/screen.png"
convert "$E2E_TMP/screen.png" -crop "${win_w}x$win_h+$win_x+$win_y" +repage "$shots/window.png"
for colour in '#C8FFC8' '#FFC8C8' '#000000'; do
  [ "$(colour_count "$shots/window.png" "$colour")" -gt 100 ] ||
    fail "window.png shows too little $colour (AC, battery, curve)"
done

# on_backdrop OUTPUT LEFT TOP WIDTH HEIGHT RECT...: the screen area LEFT,TOP,WIDTH,HEIGHT
# with only the given windows (each "x y w h") kept and the rest in the backdrop colour.
on_backdrop() {
  local output=$1 left=$2 top=$3 width=$4 height=$5
  shift 5
  local arguments=() rect x y w h
  for rect in "$@"; do
    read -r x y w h <<<"$rect"
    arguments+=(\( "$E2E_TMP/screen.png" -crop "${w}x$h+$x+$y" +repage \)
      -geometry "+$((x - left))+$((y - top))" -composite)
  done
  convert -size "${width}x$height" "xc:$backdrop" "${arguments[@]}" "$output"
}

# The tray: hover the icon until the tooltip shows, then the tray and the tooltip.
tray_rect="924 0 100 24"
read -r icon_x icon_y < <(tray_pixel FF0000)
xdotool mousemove --sync "$icon_x" "$icon_y"
# The tooltip is a small window of ours below the tray.
tooltip_rect() {
  local id
  for id in $(xdotool search --onlyvisible --class zemtrel); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    if [ "$Y" -ge 20 ] && [ "$Y" -lt 80 ] && [ "$X" -gt 600 ] && [ "$HEIGHT" -lt 40 ]; then
      echo "$X $Y $WIDTH $HEIGHT"
      return 0
    fi
  done
  return 1
}
wait_for 10 tooltip_rect || fail "no tooltip over the tray icon"
sleep 0.5
read -r tip_x tip_y tip_w tip_h < <(tooltip_rect)
screenshot "$E2E_TMP/screen.png"
left=$((tip_x < 924 ? tip_x - 8 : 916))
on_backdrop "$shots/tray.png" "$left" 0 $((1024 - left)) $((tip_y + tip_h + 8)) \
  "$tray_rect" "$tip_x $tip_y $tip_w $tip_h"
[ "$(colour_count "$shots/tray.png" '#FF0000')" -gt 0 ] && [ "$(colour_count "$shots/tray.png" '#FFFF00')" -gt 0 ] ||
  fail "tray.png does not show the icon's red and yellow"
# The tooltip is light with dark text: several colours, not the backdrop.
[ "$(convert "$shots/tray.png" -crop "${tip_w}x$tip_h+$((tip_x - left))+$tip_y" +repage -format %k info:)" -gt 4 ] ||
  fail "tray.png: the tooltip area holds no text"
xdotool mousemove --sync 700 600
no_tooltip() { ! tooltip_rect; }
wait_for 5 no_tooltip || fail "the tooltip stayed after the pointer left the icon"

# The popup menu with its 設定(&S) submenu open, over the window.
screenshot "$E2E_TMP/before-menu.png"
xdotool mousemove --sync $((win_x + 120)) $((win_y + 40)) click 3
sleep 0.5
xdotool key s
sleep 0.7
# Our visible windows besides the main window, the tray icon and a tooltip: the menus.
menu_rects=()
for id in $(xdotool search --onlyvisible --class zemtrel); do
  [ "$id" = "$window" ] && continue
  eval "$(xdotool getwindowgeometry --shell "$id")"
  [ "$Y" -lt 24 ] && [ "$X" -ge 900 ] && continue
  [ "$HEIGHT" -ge 40 ] || continue
  menu_rects+=("$X $Y $WIDTH $HEIGHT")
done
[ "${#menu_rects[@]}" -eq 2 ] || fail "expected the popup menu and its submenu, found ${#menu_rects[@]} menu windows"
screenshot "$E2E_TMP/screen.png"
# Each menu covers what was there before: most of its pixels changed.
for rect in "${menu_rects[@]}"; do
  read -r x y w h <<<"$rect"
  changed=$(compare -metric AE \( "$E2E_TMP/before-menu.png" -crop "${w}x$h+$x+$y" +repage \) \
    \( "$E2E_TMP/screen.png" -crop "${w}x$h+$x+$y" +repage \) null: 2>&1 || true)
  [ "${changed%%.*}" -gt $((w * h / 2)) ] || fail "the menu at $rect is not visible in the shot"
done
left=$win_x top=$win_y right=$((win_x + win_w)) bottom=$((win_y + win_h))
for rect in "${menu_rects[@]}"; do
  read -r x y w h <<<"$rect"
  ((x < left)) && left=$x
  ((y < top)) && top=$y
  ((x + w > right)) && right=$((x + w))
  ((y + h > bottom)) && bottom=$((y + h))
done
left=$((left - 8)) top=$((top - 8)) right=$((right + 8)) bottom=$((bottom + 8))
on_backdrop "$shots/menu.png" "$left" "$top" $((right - left)) $((bottom - top)) \
  "$win_x $win_y $win_w $win_h" "${menu_rects[@]}"
xdotool key Escape Escape

kill -TERM "$(program_pid)"
wait "$APP_PID" || true
echo "guide screenshots: ok ($shots)"
