#!/usr/bin/env bash
# run_on_xvfb.sh TEST_SCRIPT PROGRAM: runs one end-to-end test on its own virtual
# X server with a window manager, in a fresh home and runtime folder.
set -euo pipefail
test_script=$1
export ZEMTREL=$2
export E2E_DIR
E2E_DIR=$(cd "$(dirname "$0")" && pwd)
export FIXTURES="$E2E_DIR/../fixtures"

export E2E_TMP
E2E_TMP=$(mktemp -d /tmp/zemtrel-e2e-XXXXXX)
export HOME="$E2E_TMP/home"
export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
export XDG_CONFIG_HOME="$HOME/.config"
unset XDG_DOCUMENTS_DIR
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export DATA_DIR="$HOME/Documents/Brandvik/Zemtrel"

exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>"$E2E_TMP/xvfb.log")
xvfb_pid=$!
read -r display <&3
export DISPLAY=":$display"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
openbox >"$E2E_TMP/openbox.log" 2>&1 &
wm_pid=$!

cleanup() {
  pkill -P $$ 2>/dev/null || true
  kill "$wm_pid" "$xvfb_pid" 2>/dev/null || true
  # Leave the folder for a look when the test failed.
  if [ "${status:-1}" -eq 0 ]; then rm -rf "$E2E_TMP"; else echo "e2e: files kept in $E2E_TMP"; fi
}
trap cleanup EXIT
# Wait for the window manager to take the screen.
wm_ready=0
for _ in $(seq 100); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then wm_ready=1; break; fi
  sleep 0.1
done
[ "$wm_ready" = 1 ] || { echo "e2e: the window manager did not start"; exit 1; }

set +e
bash "$test_script"
status=$?
set -e
exit $status
