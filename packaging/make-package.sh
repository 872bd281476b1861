#!/usr/bin/env bash
# Builds the Debian package: a build of its own in PACKAGE_BUILD, with the
# flags Debian builds its packages with (dpkg-buildflags: hardening, -O2),
# without tests or benchmarks, installed under /usr as a game; the .deb is
# copied into OUT_DIR. Usage: make-package.sh PACKAGE_BUILD OUT_DIR [JOBS]
set -euo pipefail
package_build=$(realpath -m "$1")
out_dir=$(realpath -m "$2")
jobs=${3:-2}
source_dir=$(cd "$(dirname "$0")/.." && pwd)

for tool in dpkg-buildflags dpkg-shlibdeps cpack; do
  command -v "$tool" >/dev/null ||
    { echo "make package: $tool is missing (apt-get install dpkg-dev cmake)" >&2; exit 1; }
done
# From the source folder, which the flags map away from the file names:
# the same flags wherever this is called from, so a second build is quick.
cd "$source_dir"
flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
cmake -S "$source_dir" -B "$package_build" -G Ninja \
  -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
  -DQUIRNALDO_DEBIAN_LAYOUT=ON -DQUIRNALDO_TESTS=OFF -DQUIRNALDO_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS=$(flags CXXFLAGS) $(flags CPPFLAGS)" \
  "-DCMAKE_EXE_LINKER_FLAGS=$(flags LDFLAGS)" >/dev/null
cmake --build "$package_build" -j "$jobs"
rm -f "$package_build"/quirnaldo_*.deb
(cd "$package_build" && cpack -G DEB >/dev/null)
mkdir -p "$out_dir"
for deb in "$package_build"/quirnaldo_*.deb; do
  cp "$deb" "$out_dir/"
  echo "$out_dir/$(basename "$deb")"
done
