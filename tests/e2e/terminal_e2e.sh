#!/usr/bin/env bash
# End-to-end tests of the program in a real terminal: a tmux pane of 80x25
# running an interactive shell, driven with send-keys and read back with
# capture-pane. Usage: terminal_e2e.sh CASE PROGRAM DATA_DIR
# Exit status 0 on success, 1 on failure, 77 when tmux is missing.
set -uo pipefail

case_name=$1
program=$2
data_dir=$3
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

# Cases that need no terminal.
case $case_name in
  not_a_terminal)
    "$program" >/dev/null 2>"${TMPDIR:-/tmp}/e2e_stderr.$$" </dev/null
    status=$?
    message=$(cat "${TMPDIR:-/tmp}/e2e_stderr.$$")
    rm -f "${TMPDIR:-/tmp}/e2e_stderr.$$"
    [[ $status -eq 2 ]] || fail "status $status, expected 2"
    [[ $message == *"not a terminal"* ]] || fail "message: $message"
    exit 0
    ;;
  arguments)
    "$program" --help | grep -q "usage: quirnaldo" || fail "--help"
    "$program" --help >/dev/null || fail "--help status"
    [[ $("$program" --version) == "quirnaldo "* ]] || fail "--version"
    "$program" --bogus >/dev/null 2>&1
    [[ $? -eq 2 ]] || fail "--bogus should be refused with status 2"
    [[ $("$program" extra 2>&1) == "usage: quirnaldo"* ]] || fail "usage line"
    exit 0
    ;;
esac

if ! command -v tmux >/dev/null 2>&1; then
  echo "SKIP: tmux is not installed"
  exit 77
fi

work=$(mktemp -d)
socket="quirnaldo-e2e-$case_name-$$"
cleanup() {
  tmux -L "$socket" kill-server >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$data_dir"

tmux -L "$socket" -f /dev/null new-session -d -x 80 -y 25 -s e2e -- \
  env -i HOME="$work" PATH="/usr/local/bin:/usr/bin:/bin" TERM=tmux-256color \
  LC_ALL=C.UTF-8 HISTFILE=/dev/null PS1='READY> ' bash --norc --noprofile -i ||
  fail "tmux did not start"
tmux -L "$socket" set-option -g window-size manual >/dev/null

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
run_program() {
  type_line "ulimit -c 0; stty -g > '$work/before'; cd '$data_dir' && sh -c 'echo \$\$ > \"$work/pid\"; exec \"$program\"' $*"
}

# The background colours (SGR 40-47) the pane uses, one per line.
backgrounds() {
  capture_colours | grep -oE $'\e''\[[0-9;]*m' | tr -d $'\e[m' | tr ';' '\n' |
    grep -xE '4[0-7]' | sort -u
}

# Where the start-up picture is shown first, it waits for a key: one Enter
# is pressed if the menu is not there after a while (on the menu itself an
# Enter only asks the question again).
wait_for_menu() {
  local tries=0
  until screen_has "Premi il numero corrispondente all'opzione scelta (1-8) :"; do
    ((tries++ == 60)) && keys Enter
    ((tries < 400)) || fail "timed out waiting for the menu"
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
  capture_colours | python3 "$(dirname "$0")/pane_cells.py" "$1" "$2" "$3"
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

wait_until "the shell" screen_has "READY>"

case $case_name in
  menu)
    run_program
    wait_for_menu
    expect_menu_shown
    # Light red title and white frame on blue; light cyan prompt.
    title=$(capture_colours | sed -n 4p)
    [[ $title =~ $'\e'\[[0-9\;]*91[0-9\;]*m\ *QUIRNALDO ]] ||
      fail "title not light red: $(printf %q "$title")"
    [[ $(backgrounds) == 44 ]] || fail "backgrounds $(backgrounds), expected blue (44) only"
    prompt=$(capture_colours | sed -n 23p)
    [[ $prompt =~ $'\e'\[[0-9\;]*96[0-9\;]*m\ Premi ]] ||
      fail "prompt not light cyan: $(printf %q "$prompt")"
    [[ $(pane '#{cursor_flag}') == 1 && $(pane '#{cursor_x},#{cursor_y}') == 69,22 ]] ||
      fail "cursor not shown on the placeholder: $(pane '#{cursor_flag} #{cursor_x},#{cursor_y}')"
    keys 8
    expect_restored 0
    ;;
  rejects_nine)
    run_program
    wait_for_menu
    keys 9
    sleep 0.3
    alternate_is 1 || fail "the program ended on 9"
    program_gone && fail "the program ended on 9"
    expect_menu_shown
    keys 8
    expect_restored 0
    ;;
  ctrl_keys)
    run_program
    wait_for_menu
    keys C-c
    keys C-z
    keys 'C-\'
    keys C-s
    keys C-q
    sleep 0.3
    program_gone && fail "a control key ended the program"
    alternate_is 1 || fail "a control key left the alternate screen"
    expect_menu_shown
    keys 8
    expect_restored 0
    ;;
  sigterm | sigint | sighup | sigquit | sigsegv | sigabrt)
    # A crash signal (SEGV, ABRT) restores the terminal as well, then ends
    # the program by the same signal.
    signal=${case_name#sig}
    declare -A statuses=([term]=143 [int]=130 [hup]=129 [quit]=131
                         [segv]=139 [abrt]=134)
    run_program
    wait_for_menu
    kill -"${signal^^}" "$(cat "$work/pid")"
    expect_restored "${statuses[$signal]}"
    ;;
  suspend)
    type_line "stty -g > '$work/before'; cd '$data_dir' && sh -c 'echo \$\$ > \"$work/pid\"; exec \"$program\"'"
    wait_for_menu
    kill -TSTP "$(cat "$work/pid")"
    wait_until "the job to stop" screen_has "Stopped"
    alternate_is 0 || fail "the stopped program left the alternate screen on"
    type_line "stty -g > '$work/stopped'; echo CHECKED"
    wait_until "the check" screen_has_line "CHECKED"
    cmp -s "$work/before" "$work/stopped" || fail "modes not restored on stop"
    type_line "fg"
    wait_for_menu
    expect_menu_shown
    keys 8
    expect_restored 0
    ;;
  resize)
    run_program
    wait_for_menu
    tmux -L "$socket" resize-window -t e2e -x 100 -y 31
    wait_until "the centred frame" bash -c "[[ \$(tmux -L '$socket' capture-pane -p -t e2e | sed -n 5p) == *╔* ]]"
    [[ $(cell 5 13) == "╔" && $(cell 5 88) == "╗" ]] || fail "not centred"
    [[ $(cell 26 80) == "░" ]] || fail "placeholder not centred"
    tmux -L "$socket" resize-window -t e2e -x 70 -y 20
    wait_until "the size message" screen_has "troppo piccola"
    tmux -L "$socket" resize-window -t e2e -x 80 -y 25
    wait_until "the menu again" screen_has "QUIRNALDO"
    expect_menu_shown
    keys 8
    expect_restored 0
    ;;
  piped_input)
    run_program "< <(printf 9; sleep 0.5)"
    wait_until "the alternate screen" alternate_is 1
    expect_restored 0
    ;;
  hangup)
    run_program
    wait_for_menu
    tmux -L "$socket" kill-server
    wait_until "the program to end" program_gone
    ;;
  fruit_page)
    # 16 colours in tmux: yellow on blue is 93/44, the bar blue on brown 34/43.
    run_program
    wait_for_menu
    keys 2
    wait_until "the fruit list" screen_has "Elenco frutti"
    expect_colours 5 5 23 "fg=34 bg=43"
    expect_colours 6 5 23 "fg=93 bg=44"
    keys Down Down
    wait_until "the bar on entry 3" bash -c "[[ \$(tmux -L '$socket' capture-pane -p -e -t e2e | python3 '$(dirname "$0")/pane_cells.py' 7 5 23) == 'fg=34 bg=43' ]]"
    expect_colours 5 5 23 "fg=93 bg=44"
    keys Enter
    wait_until "record 3" screen_has "N.  3 - Arancia"
    [[ $(row_text 2 23 45) == "N.  3 - Arancia" ]] || fail "row 2: $(row_text 2 1 80)"
    [[ $(row_text 4 2 22) == "Caratteristiche    |" ]] || fail "row 4 label"
    fruits="$data_dir/FRUTTA.DAT"
    for pair in "4 15" "5 70" "6 125" "8 180" "12 345" "15 455" "18 565" "21 675"; do
      set -- $pair
      want=$(field_text "$fruits" 3 730 "$2" 55)
      [[ -n $want ]] || fail "no text in field at $2 of record 3"
      [[ $(row_text "$1" 23 77) == "$want" ]] ||
        fail "row $1: '$(row_text "$1" 23 77)', expected '$want'"
    done
    expect_colours 4 1 80 "fg=93 bg=44"
    expect_colours 23 1 80 "fg=93 bg=44"
    keys x
    wait_until "the list again" screen_has "Elenco frutti"
    expect_colours 5 5 23 "fg=34 bg=43"
    expect_colours 7 5 23 "fg=93 bg=44"
    keys m
    wait_for_menu
    expect_menu_shown
    keys 8
    expect_restored 0
    ;;
  two_page_list)
    # Yellow on green is 93/42, the bar green on brown 32/43.
    run_program
    wait_for_menu
    keys 3
    wait_until "page 1" screen_has "Elenco  Caratteristiche"
    expect_colours 6 5 38 "fg=32 bg=43"
    keys P
    wait_until "page 2" screen_has "Elenco  Caratteristiche (2)"
    [[ $(row_text 6 6 40) == "27) Equilibratore della nutrizione" ]] ||
      fail "row 6: $(row_text 6 1 80)"
    expect_colours 6 5 40 "fg=32 bg=43"
    expect_colours 7 5 40 "fg=93 bg=42"
    expect_colours 6 41 75 "fg=93 bg=42"
    keys M
    wait_for_menu
    keys 8
    expect_restored 0
    ;;
  intro_pages)
    # The menu's light cyan on blue stays on both pages (96/44).
    run_program
    wait_for_menu
    keys 1
    wait_until "page 1" screen_has "Premi un tasto qualsiasi per proseguire"
    [[ $(row_text 4 26 55) == "LA FRUTTA PER LA NOSTRA SALUTE" ]] ||
      fail "row 4: $(row_text 4 1 80)"
    expect_colours 12 3 78 "fg=96 bg=44"
    keys Down
    wait_until "page 2" screen_has "Premi un tasto per tornare al menu"
    [[ $(row_text 4 39 41) == "-2-" ]] || fail "no page number"
    [[ $(row_text 6 25 54) == "LA FRUTTA PER LA NOSTRA SALUTE" ]] ||
      fail "row 6: $(row_text 6 1 80)"
    keys x
    wait_for_menu
    expect_menu_shown
    keys 8
    expect_restored 0
    ;;
  preparation_pages)
    # White on magenta (97/45).
    run_program
    wait_for_menu
    keys 7
    wait_until "page 1" screen_has "o premi M per tornare al menu"
    [[ $(row_text 4 34 48) == "Modi di impiego" ]] || fail "row 4: $(row_text 4 1 80)"
    expect_colours 10 1 80 "fg=97 bg=45"
    keys m
    wait_for_menu
    keys 7
    wait_until "page 1 again" screen_has "o premi M per tornare al menu"
    keys Enter
    wait_until "page 2" screen_has "Modi di impiego  (2)"
    [[ $(row_text 21 28 60) == "Premere ENTER per tornare al menu" ]] ||
      fail "row 21: $(row_text 21 1 80)"
    keys Space
    wait_for_menu
    keys 8
    expect_restored 0
    ;;
  *)
    fail "unknown case"
    ;;
esac
exit 0
