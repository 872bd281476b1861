#!/usr/bin/env bash
# Runs the in-memory test binary under valgrind's memory checker: any error
# or leak fails. Usage: run_valgrind.sh TEST_BINARY SUPPRESSIONS
# Exit status 77 (skipped) when valgrind is missing.
set -uo pipefail
if ! command -v valgrind >/dev/null 2>&1; then
  echo "SKIP: valgrind is not installed"
  exit 77
fi
# Children made by fork are checked too, but quietly: the tests that fork
# end their children with _exit or a signal, leaving the parent's memory
# behind them.
exec valgrind --error-exitcode=1 --leak-check=full --child-silent-after-fork=yes \
  --suppressions="$2" -q "$1"
