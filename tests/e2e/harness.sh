# The common part of the end-to-end cases, sourced by each case script: a
# tmux pane of 80x25 running an interactive shell, driven with send-keys and
# read back with capture-pane, and the checks the cases share. The script
# that sources it sets case_name, program and data_dir first.
harness_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export LC_ALL=C.UTF-8
# Run from inside tmux or not, the tests use their own servers.
unset TMUX

fail() {
  echo "FAIL ($case_name): $*"
  if [[ -n ${socket:-} ]]; then
    echo "--- pane ---"
    tmux -L "$socket" capture-pane -p -t e2e 2>/dev/null
  fi
  exit 1
}

# Exits with 77 (skipped) when tmux is missing.
require_tmux() {
  if ! command -v tmux >/dev/null 2>&1; then
    echo "SKIP: tmux is not installed"
    exit 77
  fi
}

# A case still running after QUIRNALDO_E2E_LIMIT seconds (below ctest's
# limit) prints the pane as it is stuck and fails: the watchdog, a
# background shell, tells the case's shell to end.
start_watchdog() {
  local limit=${QUIRNALDO_E2E_LIMIT:-50} case_shell=$$
  trap 'exit 1' TERM
  (
    trap - EXIT
    trap 'kill "$timer" 2>/dev/null; exit 0' TERM
    sleep "$limit" </dev/null >/dev/null 2>&1 &
    timer=$!
    wait "$timer"
    echo "FAIL ($case_name): still running after $limit s"
    echo "--- pane ---"
    tmux -L "$socket" capture-pane -p -t e2e 2>/dev/null
    kill -TERM "$case_shell"
  ) &
  watchdog=$!
}

# A private server (its own socket) with one session "e2e" whose shell
# prompts "READY>"; `work` is a private folder removed at the end. The
# shell's TERM is plain "tmux" (16 colours), or `pane_term`; the pane is
# 80x25, or `pane_rows` rows.
start_terminal() {
  require_tmux
  work=$(mktemp -d)
  socket="quirnaldo-e2e-$case_name-$$"
  cleanup() {
    kill "$watchdog" 2>/dev/null
    tmux -L "$socket" kill-server >/dev/null 2>&1
    rm -rf "$work"
  }
  trap cleanup EXIT
  start_watchdog
  mkdir -p "$data_dir"

  tmux -L "$socket" -f /dev/null new-session -d -x 80 -y "${pane_rows:-25}" -s e2e -- \
    env -i HOME="$work" PATH="/usr/local/bin:/usr/bin:/bin" TERM="${pane_term:-tmux}" \
    LC_ALL=C.UTF-8 HISTFILE=/dev/null PS1='READY> ' bash --norc --noprofile -i ||
    fail "tmux did not start"
  tmux -L "$socket" set-option -g window-size manual >/dev/null
  wait_until "the shell" screen_has "READY>"
}

capture() { tmux -L "$socket" capture-pane -p -t e2e; }
capture_colours() { tmux -L "$socket" capture-pane -p -e -t e2e; }
pane() { tmux -L "$socket" display-message -p -t e2e "$1"; }
type_line() {
  tmux -L "$socket" send-keys -t e2e -l -- "$1"
  tmux -L "$socket" send-keys -t e2e Enter
}
keys() { tmux -L "$socket" send-keys -t e2e "$@"; }

# Polls until `test_command` succeeds, for at most 10 seconds.
wait_until() {
  local what=$1
  shift
  local tries=0
  until "$@"; do
    ((tries++ < 400)) || fail "timed out waiting for $what"
    sleep 0.025
  done
}
screen_has() { capture | grep -qF -- "$1"; }
screen_has_line() { capture | grep -qxF -- "$1"; }
alternate_is() { [[ $(pane '#{alternate_on}') == "$1" ]]; }
# The last line written is the shell's prompt (trailing blanks are trimmed).
prompt_is_back() { [[ $(capture | grep -v '^$' | tail -n 1) == "READY>" ]]; }
program_gone() { ! kill -0 "$(cat "$work/pid")" 2>/dev/null; }

# The character at 1-based row and column of the pane.
cell() { local line; line=$(capture | sed -n "$1p"); echo "${line:$(($2 - 1)):1}"; }

# The status and the modes are asked for on a line of their own once the
# program has ended: bash drops the rest of a line whose command died of
# SIGINT.
# `launcher`, when set, is a command that runs the program (e.g. as another
# user); the pid written is the program's all the same.
run_program() {
  type_line "ulimit -c 0; stty -g > '$work/before'; cd '$data_dir' && sh -c 'echo \$\$ > \"$work/pid\"; exec ${launcher:-} \"$program\"' $*"
}

# The background colours (SGR 40-47) the pane uses, one per line.
backgrounds() {
  capture_colours | grep -oE $'\e''\[[0-9;]*m' | tr -d $'\e[m' | tr ';' '\n' |
    grep -xE '4[0-7]' | sort -u
}

# Where the start-up picture is shown first, it waits for a key: one Enter
# is pressed once its half blocks are on the screen (on the menu itself an
# Enter only asks the question again).
wait_for_menu() {
  local tries=0 pressed=0 screen
  until screen=$(capture) &&
    [[ $screen == *"Premi il numero corrispondente all'opzione scelta (1-8) :"* ]]; do
    if ((!pressed)) && [[ $screen == *"▀"* ]]; then
      keys Enter
      pressed=1
    fi
    ((tries++ < 400)) || fail "timed out waiting for the menu"
    sleep 0.025
  done
  wait_until "the alternate screen" alternate_is 1
}

# The program ended with `status` and the terminal is as it was.
expect_restored() {
  wait_until "the program to end" program_gone
  wait_until "the shell prompt" prompt_is_back
  type_line "echo \"STATUS=\$?\"; stty -g > '$work/after'; echo DONE"
  wait_until "STATUS=$1" screen_has_line "STATUS=$1"
  wait_until "the end of the command" screen_has_line "DONE"
  alternate_is 0 || fail "still on the alternate screen"
  [[ $(pane '#{cursor_flag}') == 1 ]] || fail "cursor left hidden"
  [[ $(pane '#{wrap_flag}') == 1 ]] || fail "autowrap left off"
  cmp -s "$work/before" "$work/after" ||
    fail "terminal modes changed: $(cat "$work/before") -> $(cat "$work/after")"
  wait_until "the shell prompt" prompt_is_back
}

expect_menu_shown() {
  [[ $(capture | sed -n 4p) == *QUIRNALDO* ]] || fail "no title on row 4"
  [[ $(cell 2 3) == "╔" && $(cell 2 78) == "╗" ]] || fail "no top border"
  [[ $(cell 21 3) == "╚" && $(cell 21 78) == "╝" ]] || fail "no bottom border"
  [[ $(cell 7 3) == "╠" && $(cell 7 78) == "╣" ]] || fail "no separator"
  [[ $(cell 23 70) == "░" ]] || fail "no placeholder at row 23, column 70"
  [[ $(capture | sed -n 13p) == *"2) Proprietà singoli frutti"* ]] ||
    fail "option 2 wrong"
}

# The colours of cells FIRST-LAST of ROW: "fg=F bg=B" (SGR numbers).
colours_of() {
  capture_colours | python3 "$harness_dir/pane_cells.py" "$1" "$2" "$3"
}
expect_colours() {
  local got
  got=$(colours_of "$1" "$2" "$3")
  [[ $got == "$4" ]] || fail "row $1, columns $2-$3: $got, expected $4"
}
# The text of FIELD (bytes OFFSET, WIDTH) of record N of a data file, in
# UTF-8 and without its trailing blanks.
field_text() {
  dd if="$1" bs=1 skip=$(( ($2 - 1) * $3 + $4 )) count="$5" 2>/dev/null |
    iconv -f CP437 -t UTF-8 | sed 's/ *$//'
}
row_text() {
  local line
  line=$(capture | sed -n "$1p")
  echo "${line:$(($2 - 1)):$(($3 - $2 + 1))}" | sed 's/ *$//'
}

