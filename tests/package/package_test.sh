#!/usr/bin/env bash
# The Debian package from start to end: built as `make package` builds it,
# checked by lintian (no errors), installed with dpkg -i, the installed
# command run from / in a tmux pane to the menu and out with 8, and removed.
# Installs into this machine, so it runs only as root and never over a
# quirnaldo package that was installed before it.
# Usage: package_test.sh SOURCE_DIR BUILD_DIR
# Exit status 0 on success, 1 on failure, 77 when it cannot run here.
set -uo pipefail
source_dir=$1
build_dir=$2

skip() {
  echo "SKIP: $*"
  exit 77
}
[[ $(id -u) -eq 0 ]] || skip "installing a package needs root"
for tool in dpkg dpkg-deb dpkg-buildflags dpkg-shlibdeps lintian tmux cpack flock; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done

case_name=package
program=/usr/games/quirnaldo
data_dir=/
source "$source_dir/tests/e2e/harness.sh"

# One package test at a time on a machine: they install the same package.
exec 9>"${TMPDIR:-/tmp}/quirnaldo-package-test.lock"
flock -w 900 9 || fail "another package test held the lock too long"
dpkg-query -W -f='${Status}' quirnaldo 2>/dev/null | grep -q 'installed' &&
  skip "a quirnaldo package is installed already"

deb=$(bash "$source_dir/packaging/make-package.sh" "$build_dir/package" \
  "$build_dir" 2 | tail -n 1)
[[ -f $deb ]] || fail "make-package.sh wrote no package: '$deb'"
version=$(dpkg-deb -f "$deb" Version)
arch=$(dpkg-deb -f "$deb" Architecture)
[[ $(basename "$deb") == "quirnaldo_${version}_${arch}.deb" ]] ||
  fail "package named $(basename "$deb")"

lintian --fail-on error "$deb" || fail "lintian reports errors"

# dpkg waits for no one: while apt or dpkg runs elsewhere, try again.
dpkg_retrying() {
  local tries=0 output
  until output=$(dpkg "$@" 2>&1); do
    [[ $output == *"lock"* ]] && ((tries++ < 120)) || { echo "$output"; return 1; }
    sleep 5
  done
}
removed=0
remove_package() {
  ((removed)) || dpkg_retrying --purge quirnaldo >/dev/null
  removed=1
}
trap remove_package EXIT
dpkg_retrying -i "$deb" || fail "dpkg -i failed"

for file in /usr/games/quirnaldo /usr/lib/games/quirnaldo/quirnaldo \
  /usr/share/games/quirnaldo/FRUTTA.DAT /usr/share/games/quirnaldo/frutteto.scr \
  /usr/share/man/man6/quirnaldo.6.gz /usr/share/doc/quirnaldo/copyright \
  /usr/share/applications/quirnaldo.desktop \
  /usr/share/icons/hicolor/128x128/apps/quirnaldo.png; do
  [[ -f $file ]] || fail "$file not installed"
done
grep -qx 'Terminal=true' /usr/share/applications/quirnaldo.desktop ||
  fail "the desktop entry does not open a terminal"

# In a subshell, which has the pane's own clean-up.
(
  start_terminal
  run_program
  wait_for_menu
  expect_menu_shown
  keys 8
  expect_restored 0
) || exit 1

remove_package
[[ -e /usr/games/quirnaldo || -e /usr/share/games/quirnaldo ]] &&
  fail "files left after removal"
dpkg-query -W quirnaldo >/dev/null 2>&1 && fail "still known to dpkg after removal"
echo "built, installed, run from / and removed"
exit 0
