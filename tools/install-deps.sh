#!/usr/bin/env bash
# Installs, on Debian 12 (bookworm), the Debian packages that are missing:
#   install-deps.sh          what the build, the tests, the benchmarks and
#                            the package need (make test, make bench)
#   install-deps.sh --run    only what building and running need (make run)
# Needs root (or sudo) only when something has to be installed. Elsewhere it
# installs nothing and lists the packages (by their Debian names) to install
# by hand with the system's own package manager.
set -euo pipefail

# Building and running: the program, the data tool and the data.
run_packages=(cmake ninja-build g++ zlib1g-dev)
# The tests (unit, end-to-end in tmux, spelling, valgrind, fuzz, the
# package, the web page in headless Chromium), the benchmarks, the package
# and the web build.
packages=("${run_packages[@]}"
          libgtest-dev libgmock-dev libbenchmark-dev tmux python3
          hunspell hunspell-it console-data valgrind
          clang libclang-rt-14-dev
          dpkg-dev lintian strace dialog whiptail
          emscripten nodejs npm chromium fonts-dejavu-core python3-fonttools
          python3-brotli)

if [[ ${1:-} == --run ]]; then
  packages=("${run_packages[@]}")
elif [[ $# -gt 0 ]]; then
  echo "usage: install-deps.sh [--run]" >&2
  exit 2
fi

debian_12() {
  [[ -r /etc/os-release ]] && (
    . /etc/os-release
    [[ ${ID:-} == debian && ${VERSION_ID:-} == 12 ]]
  )
}
if ! debian_12; then
  echo "install-deps.sh installs packages on Debian 12 only; here install by hand"
  echo "(Debian names; other systems call some of them otherwise):"
  echo "  ${packages[*]}"
  exit 0
fi

# Node.js and npm count as there when their commands are, whichever package
# brought them: a Node.js from another repository carries its own npm and
# conflicts with Debian's.
provided_by_command() {
  case "$1" in
    nodejs) command -v node >/dev/null 2>&1 ;;
    npm) command -v npm >/dev/null 2>&1 ;;
    *) return 1 ;;
  esac
}

missing=()
for package in "${packages[@]}"; do
  provided_by_command "$package" && continue
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
