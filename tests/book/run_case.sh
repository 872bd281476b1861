#!/usr/bin/env bash
# One case of the book's tests: run_case.sh CASE SITE_DIR [DATA_DIR SOURCES].
# "site" puts the built book (the third argument) into SITE_DIR/libro/ and
# prints it. Skipped (77) with the reason where node or the page's npm
# packages are missing.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v node >/dev/null; then
  echo "skipped: node is not installed (tools/install-deps.sh installs it)"
  exit 77
fi
if [ ! -d "$here/../../web/node_modules" ]; then
  echo "skipped: web/node_modules is missing (npm ci in web/ installs it)"
  exit 77
fi
if [ "$1" = site ]; then
  exec bash "$here/../../tools/book/install-book.sh" "$3" "$2/libro"
fi
if [ ! -f "$2/libro/index.html" ]; then
  echo "the book is not in the site: $2/libro/index.html is missing"
  exit 1
fi
exec node "$here/run_case.mjs" "$@"
