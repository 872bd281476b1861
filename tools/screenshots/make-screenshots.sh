#!/usr/bin/env bash
# Makes the README's pictures of the program from the program itself:
#
#   tools/screenshots/make-screenshots.sh [BUILD_FOLDER]
#
# builds quirnaldo-screenshots and the data files in BUILD_FOLDER (default
# build/, configured with Ninja if it is not yet), then runs the program on
# an in-memory screen for each picture and writes docs/images/menu.png,
# fruit-list.png, fruit-page.png and element-profile.png. The glyphs come
# from the IBM VGA console font of the Debian package console-data, which
# tools/install-deps.sh installs; QUIRNALDO_CONSOLE_FONT names another PSF
# font. Run it again after a change to a screen and commit the pictures.
# docs/images/frutteto.png, the start-up picture, is made by the orchard
# tool instead (cmake --build build --target orchard_readme_image).
set -euo pipefail

source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build_dir="${1:-$source_dir/build}"

bash "$source_dir/tools/install-deps.sh"
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  cmake -S "$source_dir" -B "$build_dir" -G Ninja
fi
cmake --build "$build_dir" --target quirnaldo-screenshots quirnaldo_data

font_option=()
if [ -n "${QUIRNALDO_CONSOLE_FONT:-}" ]; then
  font_option=("--font=$QUIRNALDO_CONSOLE_FONT")
fi
"$build_dir/tools/screenshots/quirnaldo-screenshots" "${font_option[@]}" \
  "$build_dir/data" "$source_dir/docs/images"
