#!/usr/bin/env bash
# Builds Zemtrel in Release for /usr in build-pkg and makes the Debian package; prints its
# path (the only line on standard output, so other scripts can take it).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/build.sh build-pkg -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr >&2
# An older version's package must not be taken for this one.
rm -f build-pkg/zemtrel_*.deb
(cd build-pkg && cpack -G DEB) >&2
packages=(build-pkg/zemtrel_*.deb)
[ -f "${packages[0]}" ] && [ ${#packages[@]} -eq 1 ] || {
  echo "package: cpack made no single zemtrel_*.deb" >&2
  exit 1
}
echo "$root/${packages[0]}"
