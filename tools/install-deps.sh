#!/usr/bin/env bash
# Installs what the build and the tests need, when it is missing. Needs root
# (or sudo) only when something has to be installed.
set -euo pipefail

packages=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev tmux python3
          hunspell hunspell-it zlib1g-dev console-data valgrind
          clang libclang-rt-14-dev
          emscripten nodejs npm chromium fonts-dejavu-core python3-fonttools python3-brotli)
missing=()
for package in "${packages[@]}"; do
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
