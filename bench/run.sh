#!/usr/bin/env bash
# Prints the figures of what the user feels, one a line ("name: value unit"),
# then a summary table: bytes per frame and per bar move, the times the user
# waits, idle CPU, peak memory and the system calls of a record page, all
# from the built program in a pseudo-terminal, as a user's terminal receives
# it; and the same bytes and start-up time of two peers, dialog's ncurses
# menu and whiptail's newt menu.
# Usage: bench/run.sh [BUILD_DIR]
set -uo pipefail
build=$(cd "${1:-build}" && pwd)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
program=$build/quirnaldo
bench=$build/bench
# Started where the program finds its data files.
mkdir -p "$build/data"
cd "$build/data"

missing_tools=()
for tool in strace dialog whiptail; do
  command -v "$tool" >/dev/null || missing_tools+=("$tool")
done
if ((${#missing_tools[@]})); then
  echo "bench: ${missing_tools[*]} missing, so their figures are skipped;" \
    "tools/install-deps.sh installs them (Debian packages: ${missing_tools[*]})"
fi

figures=()
run() {
  local line
  while IFS= read -r line; do
    echo "$line"
    figures+=("$line")
  done < <("$@")
}
skip() {
  echo "$1: skipped ($2)"
  figures+=("$1: skipped ($2)")
}

run "$bench/frame_bytes" "$program"
run "$bench/bar_move_bytes" "$program"
run "$bench/picture_error" "$build/data/frutteto.scr"
run "$bench/startup_time" "$program" 20
run "$bench/idle_cpu" "$program" 10
run "$bench/peak_memory" "$program"
run "$bench/huge_terminal" "$program"
run "$bench/stalled_exit" "$program" 5
if command -v strace >/dev/null; then
  run "$bench/record_syscalls" "$program"
else
  skip record_page_syscalls "strace is not installed"
fi
for peer in dialog whiptail; do
  if command -v "$peer" >/dev/null; then
    run "$bench/peer_menu" "$peer" 20
  else
    skip "peer_$peer" "$peer is not installed"
  fi
done
# The web page: its site built with emscripten into the build folder, then
# measured in headless Chromium (bench/web/page_figures.mjs), and the book
# in it (bench/web/book_figures.mjs, Lighthouse included).
if bash "$source_dir/web/build-site.sh" --no-install "$source_dir" "$build/web" \
  "$build/data" 2 "$build/book/libro" >/dev/null 2>&1 && [ -x /usr/bin/chromium ]; then
  run node "$source_dir/bench/web/page_figures.mjs" "$build/web/site"
  run node "$source_dir/bench/web/book_figures.mjs" "$build/web/site"
else
  skip web_page "the site is not built (emscripten, node or web/node_modules missing) or chromium is missing"
fi

# The summary: the figures the README gives, side by side with the peers.
value() {
  local line
  for line in "${figures[@]}"; do
    if [[ $line == "$1: "* ]]; then
      echo "${line#*: }"
      return
    fi
  done
  echo "-"
}
echo
printf '%-44s %s\n' "figure" "value"
printf '%-44s %s\n' "------" "-----"
for mode in truecolour palette256 ansi16; do
  for list in fruit characteristics_1 characteristics_2 ailments_1 ailments_2 \
    elements element_profiles; do
    printf '%-44s %s\n' "bar move, $list, $mode" \
      "$(value "bar_move_${list}_$mode")"
    printf '%-44s %s\n' "later bar move, $list, $mode" \
      "$(value "later_bar_move_${list}_$mode")"
    printf '%-44s %s\n' "bar move across, $list, $mode" \
      "$(value "across_bar_move_${list}_$mode")"
  done
done
for peer in dialog whiptail; do
  printf '%-44s %s\n' "bar move, peer ($peer, 45 entries)" \
    "$(value "peer_${peer}_bar_move")"
done
for mode in truecolour palette256 ansi16 monochrome; do
  printf '%-44s %s\n' "menu, $mode" "$(value "menu_frame_$mode")"
  printf '%-44s %s\n' "menu drawn again, $mode" "$(value "menu_redrawn_$mode")"
  printf '%-44s %s\n' "fruit list drawn again, $mode" \
    "$(value "fruit_list_redrawn_$mode")"
  printf '%-44s %s\n' "fruit list over the menu, $mode" \
    "$(value "fruit_list_over_menu_$mode")"
  printf '%-44s %s\n' "refused choice at the menu, $mode" \
    "$(value "refused_choice_$mode")"
done
printf '%-44s %s\n' "start to menu, monochrome (median)" \
  "$(value startup_to_menu_monochrome_median)"
printf '%-44s %s\n' "start to picture, colour (median)" \
  "$(value startup_to_picture_colour_median)"
printf '%-44s %s\n' "start to picture, silent terminal (median)" \
  "$(value startup_to_picture_silent_terminal_median)"
printf '%-44s %s\n' "picture key to menu, colour (median)" \
  "$(value picture_key_to_menu_colour_median)"
for peer in dialog whiptail; do
  printf '%-44s %s\n' "start to menu, peer ($peer, median)" \
    "$(value "peer_${peer}_startup_to_menu_median")"
done
printf '%-44s %s\n' "Enter to record page, colour (median)" \
  "$(value enter_to_record_page_colour_median)"
printf '%-44s %s\n' "CPU waiting 10 s at the menu" "$(value idle_cpu_menu_10s)"
printf '%-44s %s\n' "CPU waiting 10 s on the fruit list" \
  "$(value idle_cpu_fruit_list_10s)"
printf '%-44s %s\n' "peak resident memory, every option" "$(value peak_rss_walk)"
printf '%-44s %s\n' "peak resident memory, 10000x10000 terminal" \
  "$(value peak_rss_huge_terminal)"
printf '%-44s %s\n' "SIGTERM to exit, output stalled (median)" \
  "$(value sigterm_to_exit_stalled_median)"
printf '%-44s %s\n' "web: first visit, bytes sent" "$(value web_program_bytes_first_visit)"
printf '%-44s %s\n' "web: first painted screen (median)" \
  "$(value web_program_navigation_to_first_painted_screen_median)"
printf '%-44s %s\n' "web: static page's first screen (median)" \
  "$(value web_static_navigation_to_first_painted_screen_median)"
printf '%-44s %s\n' "web: key to painted menu (median)" \
  "$(value web_program_key_to_painted_menu_median)"
printf '%-44s %s\n' "web: static page's key to menu (median)" \
  "$(value web_static_key_to_painted_menu_median)"
printf '%-44s %s\n' "web: CPU waiting 10 s at the menu" "$(value web_program_idle_cpu_menu_10s)"
printf '%-44s %s\n' "web: wasm memory after 200 restarts" \
  "$(value web_wasm_memory_after_200_restarts)"
printf '%-44s %s\n' "web: Lighthouse, mobile" "$(value web_program_lighthouse_mobile)"
printf '%-44s %s\n' "record page: pread64 on the data file" \
  "$(value record_page_pread64)"
printf '%-44s %s\n' "record page: lseek / read on the data file" \
  "$(value record_page_lseek) / $(value record_page_read)"
