#!/usr/bin/env bash
# Builds the Debian package, installs it on this machine with apt-get (dependencies and
# all), runs the installed program on a virtual X server and removes the package again.
# Needs root or sudo; leaves the machine as it found it, apart from dependencies apt-get
# had to bring in.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
# Removing it at the end must not take away a copy the user installed.
if dpkg-query -W -f='${Status}' zemtrel 2>/dev/null | grep -q installed; then
  echo "check: a zemtrel package is installed already; remove it first (apt-get remove zemtrel)" >&2
  exit 1
fi

deb=$(bash scripts/package.sh)
echo "check: package $deb"
dpkg-deb -f "$deb" Package Version Architecture Depends

# Installed here already, the dependencies prove little: each must also come from the
# configured archives, as on a fresh machine.
echo "check: dependencies in the archives"
IFS=',' read -r -a dependencies <<<"$(dpkg-deb -f "$deb" Depends)"
for dependency in "${dependencies[@]}"; do
  found=
  IFS='|' read -r -a alternatives <<<"$dependency"
  for alternative in "${alternatives[@]}"; do
    read -r name relation version <<<"$(echo "$alternative" | tr -d '()')"
    for candidate in $(apt-cache madison "$name" | awk -F'|' '{ gsub(/ /, "", $2); print $2 }'); do
      if [ -z "$relation" ] || dpkg --compare-versions "$candidate" "$relation" "$version"; then
        found="$name $candidate"
        break 2
      fi
    done
  done
  [ -n "$found" ] || { echo "check: no archive has ${dependency# }" >&2; exit 1; }
  echo "  $found"
done
echo "check: dependencies resolve"
"${as_root[@]}" apt-get install --simulate "$deb"

work=$(mktemp -d /tmp/zemtrel-check-package-XXXXXX)
removed=0
cleanup() {
  if [ "$removed" = 0 ]; then "${as_root[@]}" apt-get remove -y -qq zemtrel >/dev/null 2>&1 || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

echo "check: installing"
touch "$work/before-install"
if ! DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q "$deb" 2>&1 | tee "$work/install.log"; then
  echo "check: apt-get install failed" >&2
  exit 1
fi
dpkg-query -W -f='${Status}\n' zemtrel | grep -qx 'install ok installed' ||
  { echo "check: the package is not fully installed: $(dpkg-query -W -f='${Status}' zemtrel)" >&2; exit 1; }
# A trigger (icon cache, desktop database) that failed leaves packages half configured.
audit=$(dpkg --audit)
[ -z "$audit" ] || { echo "check: dpkg --audit: $audit" >&2; exit 1; }
if grep -E -i '^(E:|dpkg: error)|trigger.*(fail|error)' "$work/install.log"; then
  echo "check: errors while installing" >&2
  exit 1
fi
cache=/usr/share/icons/hicolor/icon-theme.cache
if [ -f "$cache" ]; then
  gtk-update-icon-cache --validate /usr/share/icons/hicolor ||
    { echo "check: the hicolor icon cache is not valid" >&2; exit 1; }
  [ "$cache" -nt "$work/before-install" ] && grep -q zemtrel "$cache" ||
    { echo "check: the icon theme's trigger did not add the icon to its cache" >&2; exit 1; }
  echo "check: icon cache refreshed and valid"
fi
desktop-file-validate /usr/share/applications/zemtrel.desktop
missing=$(ldd /usr/bin/zemtrel /usr/bin/zemtrel-report | grep 'not found' || true)
[ -z "$missing" ] || { echo "check: libraries missing: $missing" >&2; exit 1; }

# The installed program on its own virtual X server: the window comes up, SIGTERM ends it with 0.
cat >"$work/run_installed.sh" <<'SCRIPT'
source "$E2E_DIR/lib.sh"
show_and_terminate
echo "check: $ZEMTREL showed its window and ended with 0 on SIGTERM"
SCRIPT
bash "$root/tests/e2e/run_on_xvfb.sh" "$work/run_installed.sh" /usr/bin/zemtrel

echo "check: removing"
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get remove -y -q zemtrel
removed=1
left=$(ls /usr/bin/zemtrel /usr/bin/zemtrel-report /usr/share/applications/zemtrel.desktop \
  /usr/share/icons/hicolor/*/apps/zemtrel.png /usr/share/zemtrel 2>/dev/null || true)
[ -z "$left" ] || { echo "check: left after removal: $left" >&2; exit 1; }
if [ -f "$cache" ] && grep -q zemtrel "$cache"; then
  echo "check: the icon cache still lists the removed icon" >&2
  exit 1
fi
echo "check: ok"
