#!/usr/bin/env bash
# Builds the web site:
#   build-site.sh [--no-install] SOURCE_DIR BUILD_DIR DATA_DIR [JOBS [BOOK_DIR]]
# configures BUILD_DIR with emscripten when it is not yet, installs the
# page's npm packages from the lockfile when they are missing, and builds
# BUILD_DIR/site/. DATA_DIR is a native build's data folder. Exits 77 (the
# tests' "skipped") with the reason when emscripten or node is missing, and
# with --no-install when the npm packages are. BOOK_DIR, a native build's
# book/libro/, is put into the site as libro/, with its PDF where chromium is.
set -euo pipefail
install=true
if [ "${1:-}" = "--no-install" ]; then
  install=false
  shift
fi
source_dir=$(cd "$1" && pwd)
build_dir=$2
data_dir=$3
jobs=${4:-2}
book_dir=${5:-}

for tool in emcmake emcc node npm; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (tools/install-deps.sh installs it)"
    exit 77
  fi
done
# Debian's emcc looks for its JavaScript packages there.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

if [ ! -d "$source_dir/web/node_modules" ]; then
  if ! $install; then
    echo "skipped: web/node_modules is missing (npm ci in web/ installs it)"
    exit 77
  fi
  (cd "$source_dir/web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund)
fi
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  emcmake cmake -S "$source_dir" -B "$build_dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DQUIRNALDO_WERROR=ON \
    -DQUIRNALDO_WEB_DATA="$data_dir"
fi
cmake --build "$build_dir" -j "$jobs"
if [ -n "$book_dir" ]; then
  bash "$source_dir/tools/book/install-book.sh" --pdf-optional "$book_dir" \
    "$build_dir/site/libro"
fi
echo "site: $build_dir/site/ (offline file: $build_dir/site/quirnaldo.html)"
