#!/usr/bin/env bash
# The picture's error figure, in every colour mode and size, is below the
# earlier program's: bench/picture_error's "after" under its "before".
# Usage: check_picture_error.sh PICTURE_ERROR PICTURE_FILE
set -uo pipefail
figures=$("$1" "$2") || { echo "FAIL: picture_error failed"; exit 1; }
echo "$figures"
checked=0
while read -r name value _; do
  [[ $name == picture_error_after_* ]] || continue
  before_name=${name/after/before}
  before=$(grep "^$before_name " <<<"$figures" | awk '{print $2}')
  [[ -n $before ]] || { echo "FAIL: no $before_name"; exit 1; }
  if ((value >= before)); then
    echo "FAIL: ${name%:} is $value, not below $before"
    exit 1
  fi
  ((checked++))
done <<<"$figures"
((checked == 6)) || { echo "FAIL: $checked figures, expected 6"; exit 1; }
