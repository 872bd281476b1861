#!/usr/bin/env bash
# One case of the page's tests: run_case.sh CASE server|file SITE_DIR.
# Skipped (77) with the reason where node or emscripten is missing; a site
# missing although emscripten is there is a failure.
set -uo pipefail
site=$3
if ! command -v node >/dev/null; then
  echo "skipped: node is not installed (tools/install-deps.sh installs it)"
  exit 77
fi
if [ ! -f "$site/quirnaldo.html" ]; then
  if ! command -v emcc >/dev/null; then
    echo "skipped: emscripten is not installed, so the site is not built"
    exit 77
  fi
  if [ ! -d "$(dirname "$0")/../../web/node_modules" ]; then
    echo "skipped: web/node_modules is missing (npm ci in web/ installs it)"
    exit 77
  fi
  echo "the site was not built: $site/quirnaldo.html is missing"
  exit 1
fi
exec node "$(dirname "$0")/run_case.mjs" "$@"
