# cmake --install into a scratch prefix: the programs, the desktop entries and the icons land
# where a desktop looks for them, the entries are valid and start the installed program, the
# icons are the program's pixel art enlarged without smoothing, and the installed program
# runs. With ZEMTREL_TEST_PACKAGE=1 (and cpack) the Debian package is built and read too.
source "$E2E_DIR/lib.sh"

# The program is <build>/src/app/zemtrel.
build=$(cd "$(dirname "$ZEMTREL")/../.." && pwd)
[ -f "$build/cmake_install.cmake" ] || fail "no build folder above $ZEMTREL"
prefix="$E2E_TMP/prefix"
cmake --install "$build" --prefix "$prefix" >"$E2E_TMP/install.log" 2>&1 ||
  fail "cmake --install failed: $(tail -n 5 "$E2E_TMP/install.log")"

sizes=(16 32 48 64 128)
icon() { echo "$prefix/share/icons/hicolor/$1x$1/apps/zemtrel.png"; }
entry="$prefix/share/applications/zemtrel.desktop"
autostart="$prefix/share/zemtrel/autostart/zemtrel.desktop"

for file in "$entry" "$autostart" "$prefix/bin/zemtrel-report"; do
  [ -f "$file" ] || fail "not installed: ${file#"$prefix"/}"
done
# Only the programs: the build-time tools and the tests stay in the build folder.
[ "$(ls "$prefix/bin" | tr '\n' ' ')" = "zemtrel zemtrel-report " ] ||
  fail "bin holds: $(ls "$prefix/bin" | tr '\n' ' ')"
[ -x "$prefix/bin/zemtrel" ] && [ -x "$prefix/bin/zemtrel-report" ] || fail "the programs are not executable"

# The icons: PNGs of their folder's size, drawn (not blank), and each larger one exactly the
# 16 or 32 pixel one with every pixel repeated (a smoothed or wrongly based one differs).
for size in "${sizes[@]}"; do
  file=$(icon "$size")
  [ -f "$file" ] || fail "no ${size}x$size icon"
  [ "$(identify -format '%m %wx%h' "$file")" = "PNG ${size}x$size" ] ||
    fail "the ${size}x$size icon is $(identify -format '%m %wx%h' "$file")"
  colours=$(identify -format '%k' "$file")
  [ "$colours" -ge 6 ] || fail "the ${size}x$size icon has only $colours colours"
done
# pixels_differ A B SIZE: how many pixels of B differ from A sampled to SIZE (pixels repeated
# or left out, never mixed).
pixels_differ() {
  convert "$1" -sample "$3x$3" png:- | compare -metric AE png:- "$2" null: 2>&1 || true
}
for pair in 16:48 32:64 32:128; do
  small=${pair%:*} large=${pair#*:}
  difference=$(pixels_differ "$(icon "$small")" "$(icon "$large")" "$large")
  [ "$difference" = 0 ] ||
    fail "the ${large}x$large icon is not the ${small}x$small one enlarged ($difference pixels differ)"
done
# The small one is its own drawing, not the large one shrunk.
[ "$(pixels_differ "$(icon 32)" "$(icon 16)" 16)" != 0 ] || fail "the 16x16 icon is the 32x32 one shrunk"

# The desktop entries: valid, naming the installed icon and an installed program.
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (desktop-file-utils)"
for file in "$entry" "$autostart"; do
  desktop-file-validate "$file" >"$E2E_TMP/validate.log" 2>&1 ||
    fail "${file#"$prefix"/} is not valid: $(cat "$E2E_TMP/validate.log")"
  grep -qx 'Icon=zemtrel' "$file" || fail "${file#"$prefix"/} names another icon"
  read -r -a command <<<"$(sed -n 's/^Exec=//p' "$file")"
  [ -x "$prefix/bin/${command[0]}" ] || fail "${file#"$prefix"/} starts ${command[0]}, which is not installed"
done

# The session start: the program takes the entry's arguments and waits. A form it does not
# understand brings up a message box and then the window at once, well within the 5 s.
read -r -a command <<<"$(sed -n 's/^Exec=//p' "$autostart")"
ZEMTREL="$prefix/bin/${command[0]}"
start_app "${command[@]:1}"
sleep 5
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended with the autostart arguments: $(cat "$E2E_TMP/app.log")"
[ -z "$(xdotool search --onlyvisible --name '^Zemtrel$')" ] ||
  fail "a window came up at once with the autostart arguments ${command[*]:1}"
kill -KILL "$APP_PID"
wait "$APP_PID" 2>/dev/null || true

# The menu entry starts the installed program from the prefix; SIGTERM ends it with 0.
read -r -a command <<<"$(sed -n 's/^Exec=//p' "$entry")"
ZEMTREL="$prefix/bin/${command[0]}"
[ "$ZEMTREL" = "$prefix/bin/zemtrel" ] || fail "the menu entry starts $ZEMTREL"
show_and_terminate "${command[@]:1}"

if [ "${ZEMTREL_TEST_PACKAGE:-0}" != 1 ] || ! command -v cpack >/dev/null; then
  echo "install: ok (the package is checked with ZEMTREL_TEST_PACKAGE=1 and cpack)"
  exit 0
fi

cpack -G DEB -B "$E2E_TMP/pkg" --config "$build/CPackConfig.cmake" >"$E2E_TMP/cpack.log" 2>&1 ||
  fail "cpack failed: $(tail -n 5 "$E2E_TMP/cpack.log")"
packages=("$E2E_TMP"/pkg/zemtrel_*.deb)
[ -f "${packages[0]}" ] && [ ${#packages[@]} -eq 1 ] || fail "cpack made no single zemtrel_*.deb"
deb=${packages[0]}
expected_name="zemtrel_$(dpkg-deb -f "$deb" Version)_$(dpkg --print-architecture).deb"
[ "$(basename "$deb")" = "$expected_name" ] || fail "package named $(basename "$deb"), not $expected_name"
dpkg-deb -c "$deb" | awk '{ print $NF }' >"$E2E_TMP/contents"
for file in usr/bin/zemtrel usr/bin/zemtrel-report usr/share/applications/zemtrel.desktop \
  usr/share/zemtrel/autostart/zemtrel.desktop; do
  grep -qx "\./$file" "$E2E_TMP/contents" || fail "the package lacks /$file"
done
for size in "${sizes[@]}"; do
  grep -qx "\./usr/share/icons/hicolor/${size}x$size/apps/zemtrel.png" "$E2E_TMP/contents" ||
    fail "the package lacks the ${size}x$size icon"
done
# Whatever prefix the build folder had, the package puts the program below /usr.
outside=$(grep -v -E '^\./((usr|etc)/.*)?$' "$E2E_TMP/contents" || true)
[ -z "$outside" ] && ! grep -q '^\./usr/local/' "$E2E_TMP/contents" ||
  fail "the package installs outside /usr and /etc: $(grep -E '^\./usr/local/' "$E2E_TMP/contents") $outside"
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 hicolor-icon-theme fonts-ipafont-gothic; do
  [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done
echo "install: ok, package $(basename "$deb") checked"
