#!/usr/bin/env bash
# End-to-end tests of the program in a real terminal: a tmux pane of 80x25
# running an interactive shell, driven with send-keys and read back with
# capture-pane. Usage: terminal_e2e.sh CASE PROGRAM DATA_DIR
# Exit status 0 on success, 1 on failure, 77 when tmux is missing.
set -uo pipefail

case_name=$1
program=$2
data_dir=$3
source "$(dirname "$0")/harness.sh"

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
    # Help on standard output with status 0; a wrong argument named on
    # standard error with the usage, status 2, nothing on standard output.
    out=${TMPDIR:-/tmp}/e2e_out.$$
    err=${TMPDIR:-/tmp}/e2e_err.$$
    trap 'rm -f "$out" "$err"' EXIT
    for option in -h --help; do
      "$program" "$option" >"$out" 2>"$err" </dev/null
      status=$?
      [[ $status -eq 0 ]] || fail "$option: status $status"
      [[ -s $err ]] && fail "$option wrote on standard error: $(cat "$err")"
      head -n 1 "$out" | grep -q "^usage: quirnaldo" || fail "$option: $(cat "$out")"
      grep -q "Elecofru.dat" "$out" || fail "$option does not say where the data must be"
      grep -q "8 leaves" "$out" || fail "$option does not give the keys"
    done
    [[ $("$program" --version) == "quirnaldo "* ]] || fail "--version"
    declare -A refusals=([--x]='unknown option "--x"' [-v]='unknown option "-v"'
                         [extra]='unexpected argument "extra"'
                         [$'--\e[2J']='unknown option "--\x1B[2J"')
    for argument in "${!refusals[@]}"; do
      "$program" "$argument" >"$out" 2>"$err" </dev/null
      status=$?
      [[ $status -eq 2 ]] || fail "$argument: status $status"
      [[ -s $out ]] && fail "$argument wrote on standard output"
      [[ $(head -n 1 "$err") == "quirnaldo: ${refusals[$argument]}" ]] ||
        fail "$argument: $(head -n 1 "$err")"
      sed -n 2p "$err" | grep -q "^usage: quirnaldo" || fail "$argument: no usage"
    done
    exit 0
    ;;
  dumb_terminal)
    # Refused before anything reaches the terminal: the pseudo-terminal's
    # whole output is the message.
    command -v script >/dev/null || { echo "SKIP: script is not installed"; exit 77; }
    # A terminal described without cursor_address, compiled by tic; the same
    # description under a name that holds an escape sequence, which the
    # message shows escaped.
    terminfo=$(mktemp -d)
    trap 'rm -rf "$terminfo"' EXIT
    hostile=$'x\e[2Jx'
    if command -v tic >/dev/null; then
      printf 'glass|a glass teletype,\n\tcols#80, lines#25, bel=^G,\n' >"$terminfo/glass.src"
      tic -o "$terminfo" "$terminfo/glass.src" || fail "tic"
      mkdir -p "$terminfo/x"
      cp "$terminfo/g/glass" "$terminfo/x/$hostile"
    fi
    declare -A shown=([dumb]=dumb [glass]=glass [$hostile]='x\x1B[2Jx')
    for term in dumb glass "$hostile"; do
      [[ $term != dumb && ! -d $terminfo/g ]] && continue
      seen=$(TERMINFO=$terminfo TERM=$term script -q -e -c "$program" /dev/null </dev/null)
      status=$?
      [[ $status -eq 2 ]] || fail "TERM=$term: status $status"
      [[ $seen == *"the terminal \"${shown[$term]}\" cannot place the cursor"* ]] ||
        fail "TERM=$term: $(printf %q "$seen")"
      [[ $seen == *$'\e'* ]] && fail "TERM=$term: escape sequence written: $(printf %q "$seen")"
    done
    exit 0
    ;;
esac

# The default window of most emulators: 80x24.
[[ $case_name == terminal_80x24 ]] && pane_rows=24
start_terminal
# A line of the pane, long lines joined again.
joined_has_line() { tmux -L "$socket" capture-pane -p -J -t e2e | grep -qxF -- "$1"; }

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
    # 9 is refused and the question asked again: the 2 that follows opens
    # the fruit list. The menu takes the one key typed right behind a choice,
    # so a second 2 stands in for the first where the first came too soon.
    run_program
    wait_for_menu
    keys 9
    keys 2
    keys 2
    wait_until "the fruit list after 9 (did 9 end the program?)" \
      screen_has "Elenco frutti"
    keys m
    wait_for_menu
    expect_menu_shown
    keys 8
    expect_restored 0
    ;;
  sigpipe)
    # Ignored: the program writes only to its terminal. The signal is
    # pending before the key is typed, so the program takes it first: a key
    # it then acts on shows that it lived on.
    run_program
    wait_for_menu
    kill -PIPE "$(cat "$work/pid")"
    keys 2
    wait_until "the fruit list after SIGPIPE (did it end the program?)" \
      screen_has "Elenco frutti"
    program_gone && fail "SIGPIPE ended the program"
    keys m
    wait_for_menu
    expect_menu_shown
    keys 8
    expect_restored 0
    ;;
  foreign_key)
    # A character CP437 lacks is still "any key": it leaves the picture.
    run_program
    wait_until "the alternate screen" alternate_is 1
    wait_until "the picture" screen_has "▀"
    keys "€"
    wait_until "the menu" screen_has "Premi il numero corrispondente"
    # Ignored at the menu: the 2 typed with it opens the fruit list. Taken
    # as a choice it would have been refused and the 2 right behind it
    # dropped with it.
    tmux -L "$socket" send-keys -t e2e -l "ø2"
    wait_until "the fruit list (did the menu take ø as a choice?)" \
      screen_has "Elenco frutti"
    keys m
    wait_for_menu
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
    # Each is an entry the menu refuses (or the key it drops behind one):
    # the 2 that follows opens the fruit list, or the second 2 where the
    # menu dropped the first.
    keys 2
    keys 2
    wait_until "the fruit list after the control keys (did one end the program?)" \
      screen_has "Elenco frutti"
    program_gone && fail "a control key ended the program"
    alternate_is 1 || fail "a control key left the alternate screen"
    keys m
    wait_for_menu
    expect_menu_shown
    keys 8
    expect_restored 0
    ;;
  sigterm | sigint | sighup | sigquit | sigsegv | sigabrt | sigusr1 | sigalrm | \
    sigxcpu | sigtrap | sig32 | sig33)
    # A crash signal (SEGV, ABRT) restores the terminal as well, then ends
    # the program by the same signal; so does every other signal whose
    # default ends a program.
    signal=${case_name#sig}
    declare -A statuses=([term]=143 [int]=130 [hup]=129 [quit]=131
                         [segv]=139 [abrt]=134 [usr1]=138 [alrm]=142
                         [xcpu]=152 [trap]=133 [32]=160 [33]=161)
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
  background_start)
    # `quirnaldo &`: the shell's screen and modes are left as they were, the
    # job stops for the terminal as the shell expects, and `fg` brings it up.
    type_line "echo BEFORE-THE-JOB"
    wait_until "the shell's own line" screen_has_line "BEFORE-THE-JOB"
    type_line "stty -g > '$work/before'; cd '$data_dir' && sh -c 'echo \$\$ > \"$work/pid\"; exec \"$program\"' &"
    job_stopped() { [[ -s $work/pid && $(ps -o stat= -p "$(cat "$work/pid")") == T* ]]; }
    wait_until "the job to stop" job_stopped
    type_line "jobs; stty -g > '$work/stopped'; echo CHECKED"
    wait_until "the check" screen_has_line "CHECKED"
    screen_has "Stopped" || fail "the job is not reported stopped"
    screen_has_line "BEFORE-THE-JOB" || fail "the screen was cleared"
    alternate_is 0 || fail "the alternate screen was switched on in the background"
    cmp -s "$work/before" "$work/stopped" || fail "modes changed in the background"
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
  no_data)
    # The picture's report stays as it is; after the key, with the terminal
    # restored, one line names the file, the folder and how to start right.
    data_dir=$work/empty
    mkdir "$data_dir"
    run_program
    wait_until "the report" screen_has "File not found in module "
    wait_until "the closing line" screen_has "Hit any key to return to system"
    screen_has "was not found" && fail "the hint came before the terminal was restored"
    keys x
    expect_restored 1
    joined_has_line "quirnaldo: frutteto.scr was not found in \"$data_dir\"; start the installed 'quirnaldo', or 'make run' in the source folder" ||
      fail "no hint after the report"
    ;;
  folder_gone)
    # The folder removed while the program runs: the hint says so rather
    # than name a folder that is not there.
    data_dir=$work/gone
    mkdir "$data_dir"
    run_program
    wait_until "the report" screen_has "File not found in module "
    rmdir "$data_dir"
    keys x
    expect_restored 1
    joined_has_line "quirnaldo: frutteto.scr was not found in the current folder, which no longer exists; start the installed 'quirnaldo', or 'make run' in the source folder" ||
      fail "no hint on the removed folder"
    ;;
  created_files)
    # Without colour there is no picture: the menu comes, and each browser
    # opened creates its file; the end says so in one line.
    data_dir=$work/empty
    mkdir "$data_dir"
    launcher="env NO_COLOR=1"
    run_program
    wait_for_menu
    keys 2
    wait_until "the fruit list" screen_has "Elenco frutti"
    keys m
    wait_for_menu
    keys 4
    wait_until "the ailment list" screen_has "Affezioni"
    keys m
    wait_for_menu
    keys 8
    expect_restored 0
    joined_has_line "quirnaldo: FRUTTA.DAT, AFFEFRU.DAT were missing from \"$data_dir\" and were created empty" ||
      fail "no line on the created files"
    [[ -f $data_dir/FRUTTA.DAT && ! -s $data_dir/FRUTTA.DAT ]] || fail "FRUTTA.DAT not created empty"
    ;;
  piped_input)
    # The pipe stays open until the program's screen has been seen; its
    # end then ends the program.
    mkfifo "$work/hold"
    run_program "< <(printf 9; cat '$work/hold')"
    wait_until "the alternate screen" alternate_is 1
    : >"$work/hold"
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
  terminal_80x24)
    # Row 25 is never used, so 24 rows show every screen: the menu, a list
    # and its bar. One row fewer brings the message, which asks for 24.
    run_program
    wait_for_menu
    expect_menu_shown
    keys 2
    wait_until "the fruit list" screen_has "Elenco frutti"
    expect_colours 5 5 23 "fg=34 bg=43"
    keys Down
    wait_until "the bar on entry 2" bash -c "[[ \$(tmux -L '$socket' capture-pane -p -e -t e2e | python3 '$(dirname "$0")/pane_cells.py' 6 5 23) == 'fg=34 bg=43' ]]"
    [[ $(cell 2 3) == "╔" && $(cell 23 78) == "╝" ]] || fail "the list's frame"
    keys m
    wait_for_menu
    tmux -L "$socket" resize-window -t e2e -x 80 -y 23
    wait_until "the size message" screen_has "servono 80 x 24 caratteri,"
    screen_has "ora 80 x 23." || fail "no size in the message: $(capture)"
    tmux -L "$socket" resize-window -t e2e -x 80 -y 24
    wait_until "the menu again" screen_has "QUIRNALDO"
    expect_menu_shown
    keys 8
    expect_restored 0
    ;;
  palette_256)
    # TERM=xterm-256color without COLORTERM: the 256-colour palette, brown
    # its entry 130 (#AF5F00), not the terminal's yellow. The picture in
    # half blocks shows it, then the bars of lists 3 (green on brown) and 5
    # (cyan on brown).
    launcher="env TERM=xterm-256color" run_program
    wait_until "the picture" bash -c "tmux -L '$socket' capture-pane -p -e -t e2e | grep -q '▀'"
    picture=$(capture_colours)
    grep -qE $'\e''\[([0-9;]*;)?[34]8;5;130[;m]' <<<"$picture" ||
      fail "no brown (130) in the picture"
    grep -qE $'\e''\[([0-9;]*;)?(33|43)[;m]' <<<"$picture" &&
      fail "the picture uses the terminal's yellow"
    keys x
    wait_for_menu
    keys 3
    wait_until "list 3" screen_has "Elenco  Caratteristiche"
    expect_colours 6 5 38 "fg=c34 bg=c130"
    expect_colours 7 5 38 "fg=c227 bg=c34"
    keys m
    wait_for_menu
    keys 5
    wait_until "list 5" screen_has "1) Arsenico"
    expect_colours 8 7 24 "fg=c37 bg=c130"
    expect_colours 9 7 24 "fg=c227 bg=c37"
    keys m
    wait_for_menu
    keys 8
    expect_restored 0
    ;;
  monochrome_bar)
    # Without colours the bar shows in reverse video and the yellow entries
    # in bold; an entry the bar leaves looks as it did before the bar came.
    launcher="env NO_COLOR=1" run_program
    wait_for_menu
    keys 2
    wait_until "the fruit list" screen_has "Elenco frutti"
    expect_colours 5 10 12 "fg=default bg=default reverse"
    expect_colours 8 10 12 "fg=default bg=default bold"
    keys Down Down Right
    wait_until "the bar on entry 18" bash -c "[[ \$(tmux -L '$socket' capture-pane -p -e -t e2e | python3 '$(dirname "$0")/pane_cells.py' 7 38 40) == 'fg=default bg=default reverse' ]]"
    for row in 5 6 7; do
      expect_colours "$row" 10 12 "fg=default bg=default bold"
    done
    keys m
    wait_for_menu
    keys 8
    expect_restored 0
    ;;
  closed_input)
    # Nothing to read keys from: refused at once, before the terminal is
    # touched.
    run_program "<&-"
    expect_restored 2
    screen_has "standard input is closed" || fail "no message: $(capture)"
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
