# Helpers for the end-to-end tests (sourced).
set -euo pipefail

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# wait_for SECONDS COMMAND...: retries the command every 0.1 s until it succeeds.
wait_for() {
  local seconds=$1
  shift
  local tries=$((seconds * 10))
  for _ in $(seq "$tries"); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  return 1
}

# The id of the visible main window, titled exactly "Zemtrel".
main_window() {
  xdotool search --onlyvisible --name '^Zemtrel$' | head -n 1
}

# start_app [ARGUMENTS...]: starts the program in the background; its pid is in $APP_PID.
start_app() {
  "$ZEMTREL" "$@" >>"$E2E_TMP/app.log" 2>&1 &
  APP_PID=$!
}

stop_app() {
  kill "$APP_PID" 2>/dev/null || true
  wait "$APP_PID" 2>/dev/null || true
}

screenshot() {
  import -display "$DISPLAY" -window root "$1"
}
