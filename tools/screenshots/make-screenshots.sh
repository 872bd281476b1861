#!/usr/bin/env bash
# Makes the README's pictures of the program from the program itself:
#
#   tools/screenshots/make-screenshots.sh [--check] [BUILD_FOLDER]
#
# builds quirnaldo-screenshots and the data files in BUILD_FOLDER (default
# build/, configured with Ninja if it is not yet), then runs the whole
# program on an in-memory screen once for each picture, types the keys that
# lead to it, and writes what the screen then shows into docs/images/:
# menu.png, fruit-list.png, fruit-page.png and element-profile.png (the
# list of pictures and their keys is tools/screenshots/shot_list.h), and
# the start-up picture as a terminal without graphics shows it in 256
# colours, picture-half-blocks-before.png and picture-quadrants.png
# (bench/picture_shots), and the web page's web-desktop.png and
# web-phone.png and the book's book-home.png and book-fruit.png
# (page_shots.mjs). Run it
# after a change to a screen and commit the pictures.
#
# With --check it writes nothing into docs/images/: it makes the pictures in
# a temporary folder and fails, naming them, when any committed one is out
# of date.
#
# The glyphs come from the IBM VGA console font of the Debian package
# console-data, which tools/install-deps.sh installs; QUIRNALDO_CONSOLE_FONT
# names another PSF font. docs/images/frutteto.png, the start-up picture, is
# made by the orchard tool instead
# (cmake --build build --target orchard_readme_image).
set -euo pipefail

source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
check=false
if [ "${1:-}" = "--check" ]; then
  check=true
  shift
fi
build_dir="${1:-$source_dir/build}"
images_dir="$source_dir/docs/images"

bash "$source_dir/tools/install-deps.sh"
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  cmake -S "$source_dir" -B "$build_dir" -G Ninja
fi
cmake --build "$build_dir" --target quirnaldo-screenshots quirnaldo_data \
  quirnaldo_book picture_shots

font_option=()
if [ -n "${QUIRNALDO_CONSOLE_FONT:-}" ]; then
  font_option=("--font=$QUIRNALDO_CONSOLE_FONT")
fi
make_shots() {
  "$build_dir/tools/screenshots/quirnaldo-screenshots" "${font_option[@]}" \
    "$build_dir/data" "$1"
  "$build_dir/bench/picture_shots" "$build_dir/data/frutteto.scr" \
    "$1/picture-half-blocks-before.png" "$1/picture-quadrants.png"
}

# The page's pictures, from the site built with emscripten into the build
# folder; a browser's pixels differ from run to run, so --check leaves them
# out.
page_shots() {
  if ! command -v emcc >/dev/null || [ ! -x /usr/bin/chromium ]; then
    echo "page screenshots skipped: they need emscripten and chromium" >&2
    return 0
  fi
  bash "$source_dir/web/build-site.sh" "$source_dir" "$build_dir/web" "$build_dir/data" \
    2 "$build_dir/book/libro"
  node "$source_dir/tools/screenshots/page_shots.mjs" "$build_dir/web/site" "$1"
}

if ! $check; then
  make_shots "$images_dir"
  page_shots "$images_dir"
  exit 0
fi

fresh_dir="$(mktemp -d)"
trap 'rm -rf "$fresh_dir"' EXIT
make_shots "$fresh_dir" >/dev/null
stale=()
for fresh in "$fresh_dir"/*.png; do
  name="$(basename "$fresh")"
  cmp -s "$fresh" "$images_dir/$name" || stale+=("$name")
done
if [ ${#stale[@]} -gt 0 ]; then
  echo "out of date in docs/images: ${stale[*]} (run $0)" >&2
  exit 1
fi
echo "docs/images is up to date"
