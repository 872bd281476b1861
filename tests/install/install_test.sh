#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that the installed
# Quirnaldo has its data and starts from any folder through its launcher.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*"; exit 1; }
for file in FRUTTA.DAT CARAFRU.DAT AFFEFRU.DAT Elecofru.dat CAREFRU.DAT frutteto.scr; do
  cmp -s "$build/data/$file" "$prefix/share/quirnaldo/data/$file" ||
    fail "data file $file not installed as built"
done
[[ -f $prefix/share/man/man6/quirnaldo.6 ]] || fail "no manual page"
grep -q '^\.TH QUIRNALDO 6' "$prefix/share/man/man6/quirnaldo.6" || fail "manual page header"
grep -qx 'Icon=quirnaldo' "$prefix/share/applications/quirnaldo.desktop" ||
  fail "no desktop entry naming its icon"
[[ $(head -c 8 "$prefix/share/icons/hicolor/128x128/apps/quirnaldo.png" | od -An -tx1 | tr -d ' ') == 89504e470d0a1a0a ]] ||
  fail "no icon"

# The launcher works from another folder, and through a link to it.
cd /
[[ $("$prefix/bin/quirnaldo" --version) == "quirnaldo "* ]] || fail "launcher --version"
ln -s "$prefix/bin/quirnaldo" "$prefix/link"
[[ $("$prefix/link" --version) == "quirnaldo "* ]] || fail "launcher through a link"
# The program refuses an output that is not a terminal, with status 2: it
# was reached and started in the data folder (a missing folder gives 2 from
# the launcher itself, before the program).
status=0
"$prefix/bin/quirnaldo" </dev/null >/dev/null 2>"$prefix/err" || status=$?
[[ $status -eq 2 ]] || fail "status $status"
grep -q "not a terminal" "$prefix/err" || fail "program not reached: $(cat "$prefix/err")"
echo "installed and started"
