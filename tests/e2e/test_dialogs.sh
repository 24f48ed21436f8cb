# Every dialog opens from the popup menu by its mnemonics, ignores Esc, and closes by its
# close box; the main window goes on sampling meanwhile.
source "$E2E_DIR/lib.sh"

start_tray
start_app_on_battery
wait_for 15 main_window || fail "the main window did not appear"
window=$(main_window)

open_dialog() { # open_dialog KEYS... : right click on the graph, then the mnemonics
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove --sync $((X + 60)) $((Y + 40)) click 3
  sleep 0.4
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.2
  done
}

dialog_window() { xdotool search --onlyvisible --name "^$1\$" | head -n 1; }

check_dialog() { # check_dialog CAPTION WIDTH HEIGHT KEYS...
  local caption=$1 width=$2 height=$3
  shift 3
  open_dialog "$@"
  wait_for 5 dialog_window "$caption" || fail "$caption did not open with $*"
  local dialog
  dialog=$(dialog_window "$caption")
  eval "$(xdotool getwindowgeometry --shell "$dialog")"
  [ "$WIDTH" = "$width" ] && [ "$HEIGHT" = "$height" ] ||
    fail "$caption is ${WIDTH}x$HEIGHT, not ${width}x$height"
  if [ -n "${E2E_SCREENSHOTS:-}" ]; then
    mkdir -p "$E2E_SCREENSHOTS"
    import -display "$DISPLAY" -window "$dialog" "$E2E_SCREENSHOTS/$caption.png"
  fi
  xdotool windowactivate --sync "$dialog" key Escape
  sleep 0.4
  dialog_window "$caption" >/dev/null || fail "Esc closed $caption"
  # The window manager's close (Alt+F4 in openbox) is the close box.
  xdotool windowactivate --sync "$dialog" key alt+F4
  wait_for 5 sh -c "[ -z \"\$(xdotool search --onlyvisible --name '^$caption\$')\" ]" ||
    fail "$caption did not close by its close box"
}

check_dialog "設定-日時" 258 231 s t
check_dialog "設定-色" 259 228 s c
check_dialog "設定-ステータス・バー" 192 258 s b
check_dialog "設定-メニューと動作" 255 183 s m
check_dialog "設定-アイコン" 181 129 s i
check_dialog "アバウト-バージョン" 232 153 a v
kill -0 "$(program_pid)" || fail "the program ended"
kill -TERM "$(program_pid)"
wait "$APP_PID" || true
echo "dialogs: ok"
