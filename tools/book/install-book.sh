#!/usr/bin/env bash
# Puts the book into the site and prints it:
#   install-book.sh [--pdf-optional] BOOK_DIR SITE_BOOK_DIR
# copies the pages the build made in BOOK_DIR into SITE_BOOK_DIR, then
# writes SITE_BOOK_DIR/quirnaldo.pdf from the whole book with headless
# Chromium. With --pdf-optional a missing chromium or node_modules only
# leaves the PDF out, with the reason.
set -euo pipefail
pdf_required=true
if [ "${1:-}" = "--pdf-optional" ]; then
  pdf_required=false
  shift
fi
book_dir=$1
site_book_dir=$2
here=$(cd "$(dirname "$0")" && pwd)

if [ ! -f "$book_dir/index.html" ]; then
  echo "the book was not built: $book_dir/index.html is missing" >&2
  exit 1
fi
mkdir -p "$site_book_dir"
rm -f "$site_book_dir"/*.html
cp -p "$book_dir"/* "$site_book_dir"/
if ! node "$here/print_pdf.mjs" "$site_book_dir"; then
  status=$?
  if [ "$status" = 77 ] && ! $pdf_required; then
    echo "the book's PDF is left out"
    exit 0
  fi
  exit "$status"
fi
