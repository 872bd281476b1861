#!/usr/bin/env bash
# End-to-end tests of the program against hostile and broken data: fields
# full of terminal control bytes, data files that must stay untouched, bad
# files and pictures; and against a hostile terminal: closed under a report
# or a page, stopped and continued, resized in storms.
# Usage: hostile_e2e.sh CASE PROGRAM DATA_DIR
# Exit status 0 on success, 1 on failure, 77 when a needed tool is missing.
set -uo pipefail

case_name=$1
program=$2
shipped_data=$3
data_dir=$shipped_data
source "$(dirname "$0")/harness.sh"

readonly kDataFiles=(FRUTTA.DAT CARAFRU.DAT AFFEFRU.DAT Elecofru.dat CAREFRU.DAT)
declare -A kRecordLength=([FRUTTA.DAT]=730 [CARAFRU.DAT]=120 [AFFEFRU.DAT]=125
                          [Elecofru.dat]=100 [CAREFRU.DAT]=600)

# A private copy of the shipped data, made the folder the program runs in;
# readable by every user, for the cases that run it as "nobody".
copy_data() {
  chmod 755 "$work"
  mkdir -p "$work/data"
  cp "$shipped_data"/* "$work/data/"
  chmod 644 "$work/data"/*
  data_dir=$work/data
}

# Every byte of every record of FILE is the hostile text over and over:
# escape, CSI, OSC and DCS sequences in their 7-bit and 8-bit (C1) forms,
# BEL, NUL, DEL and shift bytes. 52 whole records, as many as a list has.
write_hostile() {
  python3 - "$data_dir/$1" "${kRecordLength[$1]}" <<'PYTHON'
import sys
name, length = sys.argv[1], int(sys.argv[2])
hostile = (b"\x1b]0;PWNED\x07\x1b[?1049l\x1b[31m\x9b2J\x07\x00\x7f"
           b"\x9d2;PWNED\x9c\x1b[?25h\x1b[?7h\x1b[4h\x1bc\x0e\x90q\x9c\x1b")
record = (hostile * (length // len(hostile) + 1))[:length]
with open(name, "wb") as out:
    out.write(record * 52)
PYTHON
}

# The terminal state the program must keep while it runs: the alternate
# screen on, the cursor hidden (no entry field is open on these screens),
# autowrap off, no insert or origin mode, and the title it found.
running_state() {
  pane '#{alternate_on} #{cursor_flag} #{wrap_flag} #{insert_flag} #{origin_flag}|#{pane_title}'
}

# Every row of the pane in one colour pair, and not the red a leaked SGR
# would give.
page_in_one_colour() {
  local looks
  looks=$(capture_colours | python3 -c '
import sys
sys.path.insert(0, sys.argv[1])
from pane_cells import DEFAULT, cells_of
look = DEFAULT
looks = set()
for line in sys.stdin.read().split("\n")[:25]:
    cells, look = cells_of(line, look)
    # Trailing blanks are trimmed: they keep the colours at the line end.
    looks |= {cell_look[:2] for _, cell_look in cells} | {look[:2]}
print(" ".join(sorted("fg=%s bg=%s" % colours for colours in looks)))
' "$harness_dir")
  [[ $looks == "fg="*" bg="* && $looks != *" "*" "* && $looks != fg=31* ]] ||
    fail "the page shows the colours $looks"
}

# The fruit list's bar (blue on brown) covers columns 5-23 of ROW.
bar_on_row() { [[ $(colours_of "$1" 5 23) == "fg=34 bg=43" ]]; }

# Row ROW of the pane, from COLUMN on, starts with TEXT.
row_starts() { [[ $(row_text "$1" "$2" 80) == "$3"* ]]; }

# The hostile bytes show as their CP437 glyphs: ESC as "←", CSI (155) as
# "¢", OSC (157) as "¥", ST (156) as "£", DEL as "⌂", SO as "♫".
expect_hostile_glyphs() {
  local glyphs
  for glyphs in "←]0;PWNED" "←[?1049l←[31m¢2J" "⌂¥2;PWNED£" "←[?25h←[?7h←[4h←c♫Éq£"; do
    screen_has "$glyphs" || fail "no '$glyphs' on the page"
  done
}

# The cells of field (OFFSET, WIDTH) of record N of FILE, in UTF-8: each
# byte as its CP437 glyph, NUL as a blank, BEL as no cell at all.
field_glyphs() {
  python3 - "$@" <<'PYTHON'
import sys
name, number, length, offset, width = sys.argv[1], *map(int, sys.argv[2:])
with open(name, "rb") as data:
    data.seek((number - 1) * length + offset)
    field = data.read(width)
below_space = " ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
glyphs = "".join(below_space[b] if b < 32 else "⌂" if b == 127 else
                 bytes([b]).decode("cp437") for b in field if b != 7)
print(glyphs.rstrip(" "))
PYTHON
}

# FIELD of record N of FILE is shown from ROW, COLUMN as its glyphs.
expect_field() {
  local row=$1 column=$2 file=$3 number=$4 offset=$5 width=$6 want
  want=$(field_glyphs "$data_dir/$file" "$number" "${kRecordLength[$file]}" "$offset" "$width")
  [[ $(row_text "$row" "$column" 80) == "$want"* ]] ||
    fail "$file record $number at row $row: '$(row_text "$row" "$column" 80)', expected '$want'"
}

# OPTION on the menu, the keys that open record N from its list, then the
# checks on that page (its name field shown from ROW, COLUMN); back to the
# menu.
visit_hostile_page() {
  local option=$1 list_marker=$2 file=$3 number=$4 row=$5 column=$6 width=$7
  shift 7
  keys "$option"
  wait_until "the list of option $option" screen_has "$list_marker"
  keys "$@"
  wait_until "record $number of $file" screen_has "$(printf 'N. %2d -' "$number")"
  expect_field "$row" "$column" "$file" "$number" 0 "$width"
  [[ $(running_state) == "$expected_state" ]] ||
    fail "$file: terminal state '$(running_state)', expected '$expected_state'"
  page_in_one_colour
  program_gone && fail "the program ended on $file"
}

leave_to_menu() {
  keys x
  wait_until "the list again" screen_has "$1"
  keys m
  wait_for_menu
}

# Name, size, modification time and content of each file of the folder.
fingerprint() {
  (cd "$data_dir" && for name in *; do
     stat -c '%n %s %y' "$name"
     sha256sum "$name"
   done)
}

# The FatalError report on the pane; after a key the program ends with
# status 1 and the terminal as it was.
expect_report() {
  local message=$1
  wait_until "the report '$message'" screen_has "$message in module "
  wait_until "the closing line" screen_has "Hit any key to return to system"
  alternate_is 1 || fail "the report is not on the program's screen"
  program_gone && fail "the program ended before the key"
  keys x
  expect_restored 1
}

# Runs the program as the user "nobody", where permission bits bind.
use_nobody() {
  command -v setpriv >/dev/null 2>&1 || {
    echo "SKIP: setpriv is not installed"
    exit 77
  }
  launcher="setpriv --reuid=65534 --regid=65534 --clear-groups"
}

require_tmux
case $case_name in
  control_bytes)
    start_terminal
    copy_data
    for name in "${kDataFiles[@]}"; do write_hostile "$name"; done
    title=$(pane '#{pane_title}')
    expected_state="1 0 0 0 0|$title"
    run_program
    wait_for_menu
    visit_hostile_page 2 "Elenco frutti" FRUTTA.DAT 3 2 31 15 Down Down Enter
    # The fruit page's long fields hold every sequence whole.
    expect_hostile_glyphs
    expect_field 4 23 FRUTTA.DAT 3 15 55
    expect_field 21 23 FRUTTA.DAT 3 675 55
    leave_to_menu "Elenco frutti"
    visit_hostile_page 3 "Elenco  Caratteristiche" CARAFRU.DAT 28 3 16 40 P Down Enter
    leave_to_menu "Elenco  Caratteristiche"
    visit_hostile_page 4 "Elenco affezioni curate" AFFEFRU.DAT 14 3 13 35 Right Enter
    leave_to_menu "Elenco affezioni curate"
    visit_hostile_page 5 "Arsenico" Elecofru.dat 27 3 16 20 Up Enter
    leave_to_menu "Arsenico"
    # Option 6 shows its note first; the list follows any key.
    keys 6
    wait_until "the note" screen_has "Una doverosa precisazione"
    visit_hostile_page Enter "Arsenico" CAREFRU.DAT 2 2 10 15 Down Enter
    leave_to_menu "Arsenico"
    keys 8
    expect_restored 0
    [[ $(pane '#{pane_title}') == "$title" ]] ||
      fail "title changed to '$(pane '#{pane_title}')'"
    # The same bytes sent straight to the pane do change its title: the
    # check above can see a leak.
    type_line "printf '\\033]2;PWNED\\007'; echo SENT"
    wait_until "the raw bytes" screen_has_line "SENT"
    wait_until "the title to change" bash -c \
      "[[ \$(tmux -L '$socket' display-message -p -t e2e '#{pane_title}') == PWNED ]]"
    ;;
  untouched_walk)
    # Every option, a record page of each browser, both pages of the
    # two-page lists and texts: no data file changes, none appears.
    start_terminal
    copy_data
    before=$(fingerprint)
    run_program
    wait_for_menu
    keys 1
    wait_until "introduction page 1" screen_has "Premi un tasto qualsiasi per proseguire"
    keys x
    wait_until "introduction page 2" screen_has "Premi un tasto per tornare al menu"
    keys x
    wait_for_menu
    keys 2
    wait_until "the fruit list" screen_has "Elenco frutti"
    keys Up Enter
    wait_until "record 45" screen_has "N. 45 -"
    keys x m
    wait_for_menu
    for option in 3 4; do
      keys $option
      wait_until "page 1 of option $option" screen_has "Elenco "
      keys p
      wait_until "page 2 of option $option" screen_has "(2)"
      keys Up Enter
      wait_until "record 52 of option $option" screen_has "N. 52 -"
      keys x
      wait_until "the list again" screen_has "Elenco "
      keys Enter
      wait_until "record 1 of option $option" screen_has "N.  1 -"
      keys x m
      wait_for_menu
    done
    keys 5
    wait_until "the element list" screen_has "Arsenico"
    keys Up Enter
    wait_until "record 27 of Elecofru.dat" screen_has "N. 27 -"
    keys x m
    wait_for_menu
    keys 6
    wait_until "the note" screen_has "Una doverosa precisazione"
    keys Enter
    wait_until "the element list" screen_has "Arsenico"
    keys Up Enter
    wait_until "profile 27" screen_has "N. 27 -"
    keys x m
    wait_for_menu
    keys 7
    wait_until "preparations page 1" screen_has "o premi M per tornare al menu"
    keys Enter
    wait_until "preparations page 2" screen_has "Modi di impiego  (2)"
    keys x
    wait_for_menu
    keys 8
    expect_restored 0
    after=$(fingerprint)
    [[ $after == "$before" ]] || fail "the data changed:"$'\n'"$(diff <(echo "$before") <(echo "$after"))"
    ;;
  folder_as_file)
    start_terminal
    copy_data
    rm "$data_dir/FRUTTA.DAT"
    mkdir "$data_dir/FRUTTA.DAT"
    run_program
    wait_for_menu
    keys 2
    expect_report "Path/File access error"
    ;;
  report_80x24)
    # A report from the menu reaches row 25: a terminal of 24 rows then
    # shows rows 2-25, the report whole, and its key ends the program.
    pane_rows=24
    start_terminal
    copy_data
    rm "$data_dir/FRUTTA.DAT"
    mkdir "$data_dir/FRUTTA.DAT"
    run_program
    wait_for_menu
    keys 2
    wait_until "the closing line on the last row" bash -c "tmux -L '$socket' capture-pane -p -t e2e | sed -n 24p | grep -qF 'Hit any key to return to system'"
    screen_has "Path/File access error in module " || fail "no report: $(capture)"
    screen_has "troppo piccola" && fail "the size message instead of the report"
    keys x
    expect_restored 1
    ;;
  link_to_folder)
    start_terminal
    copy_data
    mkdir "$work/elsewhere"
    rm "$data_dir/CARAFRU.DAT"
    ln -s "$work/elsewhere" "$data_dir/CARAFRU.DAT"
    run_program
    wait_for_menu
    keys 3
    expect_report "Path/File access error"
    ;;
  unreadable_file)
    use_nobody
    start_terminal
    copy_data
    chmod 000 "$data_dir/AFFEFRU.DAT"
    run_program
    wait_for_menu
    keys 4
    expect_report "Permission denied"
    ;;
  read_only_file)
    # Read-only for the user: it opens for reading and shows its records.
    use_nobody
    start_terminal
    copy_data
    chmod 444 "$data_dir/Elecofru.dat"
    run_program
    wait_for_menu
    keys 5
    wait_until "the element list" screen_has "Arsenico"
    keys Enter
    want=$(field_text "$data_dir/Elecofru.dat" 1 100 20 15)
    wait_until "record 1" screen_has "1) $want"
    keys x m
    wait_for_menu
    keys 8
    expect_restored 0
    ;;
  missing_picture)
    start_terminal
    copy_data
    rm "$data_dir/frutteto.scr"
    run_program
    expect_report "File not found"
    ;;
  short_picture)
    # The header announces 16,384 bytes; only 1,000 follow.
    start_terminal
    copy_data
    head -c 1007 "$shipped_data/frutteto.scr" >"$data_dir/frutteto.scr"
    run_program
    expect_report "Bad file mode"
    ;;
  odd_sizes)
    # Empty, one byte, and one record and a half: the pages show what the
    # file holds and blanks for the rest; a file longer than its records
    # shows its records.
    start_terminal
    copy_data
    : >"$data_dir/FRUTTA.DAT"
    printf 'Z' >"$data_dir/CARAFRU.DAT"
    head -c 187 "$shipped_data/AFFEFRU.DAT" >"$data_dir/AFFEFRU.DAT"
    head -c 10000 /dev/zero | tr '\0' 'Q' >>"$data_dir/Elecofru.dat"
    run_program
    wait_for_menu
    keys 2
    wait_until "the fruit list" screen_has "Elenco frutti"
    keys Enter
    wait_until "the blank page" screen_has "N.  1 -"
    [[ $(row_text 4 23 77) == "" ]] || fail "empty file shows '$(row_text 4 23 77)'"
    keys x m
    wait_for_menu
    keys 3
    wait_until "the characteristics" screen_has "Elenco  Caratteristiche"
    keys Enter
    wait_until "record 1" screen_has "N.  1 - Z"
    keys x m
    wait_for_menu
    keys 4
    wait_until "the ailments" screen_has "Elenco affezioni curate"
    keys Down Enter
    # Bytes 125-186: the name (35) and the first fruit (15) of record 2.
    want=$(field_text "$data_dir/AFFEFRU.DAT" 2 125 0 35)
    wait_until "record 2" screen_has "N.  2 - $want"
    keys x m
    wait_for_menu
    keys 5
    wait_until "the elements" screen_has "Arsenico"
    keys Up Enter
    want=$(field_text "$data_dir/Elecofru.dat" 27 100 0 20)
    wait_until "record 27" screen_has "N. 27 - $want"
    keys x m
    wait_for_menu
    keys 8
    expect_restored 0
    ;;
  file_changes_while_open)
    # The list is open on FRUTTA.DAT while another program empties it and
    # then writes it back: each page shows the file as it is at that moment.
    start_terminal
    copy_data
    run_program
    wait_for_menu
    keys 2
    wait_until "the fruit list" screen_has "Elenco frutti"
    : >"$data_dir/FRUTTA.DAT"
    keys Enter
    wait_until "the page" screen_has "N.  1 -"
    [[ $(row_text 4 23 77) == "" ]] || fail "emptied file shows '$(row_text 4 23 77)'"
    keys x
    wait_until "the list" screen_has "Elenco frutti"
    cp "$shipped_data/FRUTTA.DAT" "$data_dir/FRUTTA.DAT"
    keys Down Enter
    want=$(field_text "$data_dir/FRUTTA.DAT" 2 730 15 55)
    wait_until "record 2 again" row_starts 4 23 "$want"
    keys x m
    wait_for_menu
    keys 8
    expect_restored 0
    ;;
  hangup_in_report)
    # The terminal goes while the report waits for its key: the program
    # ends and leaves nothing running.
    start_terminal
    copy_data
    rm "$data_dir/frutteto.scr"
    run_program
    wait_until "the report" screen_has "Hit any key to return to system"
    tmux -L "$socket" kill-server
    wait_until "the program to end" program_gone
    ;;
  hangup_on_page)
    # The window closes (its pane killed) while a record page waits.
    start_terminal
    copy_data
    run_program
    wait_for_menu
    keys 2
    wait_until "the fruit list" screen_has "Elenco frutti"
    keys Enter
    wait_until "record 1" screen_has "N.  1 -"
    pid=$(cat "$work/pid")
    tmux -L "$socket" kill-pane -t e2e
    wait_until "the program to end" bash -c "! kill -0 $pid 2>/dev/null"
    ;;
  resize_storm)
    # Many sizes in quick succession, down to 20x5, on the fruit list with
    # its bar; back at 80x25 the list and its bar are right.
    start_terminal
    copy_data
    run_program
    wait_for_menu
    keys 2
    wait_until "the fruit list" screen_has "Elenco frutti"
    keys Down
    for size in 20x5 120x40 79x25 80x24 30x10 200x60 20x5 81x26 40x12 80x25 \
                20x5 100x30 60x20 20x5 90x28 21x6 150x50 20x5 80x25 20x5; do
      tmux -L "$socket" resize-window -t e2e -x "${size%x*}" -y "${size#*x}"
    done
    wait_until "the size message" screen_has "Finestra troppo"
    program_gone && fail "the program ended in the storm"
    tmux -L "$socket" resize-window -t e2e -x 80 -y 25
    wait_until "the list again" screen_has "Elenco frutti"
    wait_until "the bar on entry 2" bar_on_row 6
    expect_colours 5 5 23 "fg=93 bg=44"
    [[ $(cell 2 3) == "╔" && $(cell 2 78) == "╗" ]] || fail "frame not back"
    keys Enter
    wait_until "record 2" screen_has "N.  2 -"
    keys x m
    wait_for_menu
    expect_menu_shown
    keys 8
    expect_restored 0
    ;;
  suspend_on_list)
    # Stopped with the bar on entry 3 and brought back with fg: the list is
    # drawn again whole, the bar where it was.
    start_terminal
    copy_data
    run_program
    wait_for_menu
    keys 2
    wait_until "the fruit list" screen_has "Elenco frutti"
    keys Down Down
    wait_until "the bar on entry 3" bar_on_row 7
    kill -TSTP "$(cat "$work/pid")"
    wait_until "the job to stop" screen_has "Stopped"
    alternate_is 0 || fail "the stopped program left the alternate screen on"
    type_line "stty -g > '$work/stopped'; echo CHECKED"
    wait_until "the check" screen_has_line "CHECKED"
    cmp -s "$work/before" "$work/stopped" || fail "modes not restored on stop"
    type_line "fg"
    wait_until "the list again" screen_has "Elenco frutti"
    wait_until "the bar on entry 3 again" bar_on_row 7
    expect_colours 5 5 23 "fg=93 bg=44"
    [[ $(cell 2 3) == "╔" && $(cell 23 78) == "╝" ]] || fail "frame not drawn again"
    [[ $(row_text 19 1 80) == *"45) Uva secca"* ]] || fail "row 19: $(row_text 19 1 80)"
    keys m
    wait_for_menu
    keys 8
    expect_restored 0
    ;;
  continued_in_background)
    # Stopped, then continued from outside without fg: it waits in the
    # background and leaves the terminal to the shell until fg.
    start_terminal
    copy_data
    run_program
    wait_for_menu
    pid=$(cat "$work/pid")
    kill -TSTP "$pid"
    wait_until "the job to stop" screen_has "Stopped"
    kill -CONT "$pid"
    type_line "stty -g > '$work/stopped'; echo IN-CHARGE"
    wait_until "the shell to answer" screen_has_line "IN-CHARGE"
    alternate_is 0 || fail "the program took the screen back in the background"
    cmp -s "$work/before" "$work/stopped" || fail "modes changed in the background"
    program_gone && fail "the program ended"
    type_line "fg"
    wait_for_menu
    expect_menu_shown
    keys 8
    expect_restored 0
    ;;
  hangup_in_background)
    # The terminal goes while the program waits, continued, in the
    # background: it ends all the same.
    start_terminal
    copy_data
    run_program
    wait_for_menu
    pid=$(cat "$work/pid")
    kill -TSTP "$pid"
    wait_until "the job to stop" screen_has "Stopped"
    kill -CONT "$pid"
    tmux -L "$socket" kill-server
    wait_until "the program to end" bash -c "! kill -0 $pid 2>/dev/null"
    ;;
  *)
    fail "unknown case"
    ;;
esac
exit 0
